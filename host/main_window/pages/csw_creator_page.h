// "CSW file creator": converting WAV recordings into CSW files.
#pragma once

#include <cstdint>

#include "main_window/pages/conversion_progress_panel.h"
#include "main_window/pages/page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class CSWCreatorPage : public Page {
  Q_OBJECT

 public:
  explicit CSWCreatorPage(QWidget* parent);

  // The conversion's settings, as entered.
  std::int64_t LowFrequency() const;
  std::int64_t HighFrequency() const;
  enum Filter { HighFilter, LowFilter };
  void SetFrequency(Filter filter, std::int64_t frequency);
  QString Signature() const;
  void SetSignature(QString const& signature);
  bool RemovesPhaseShift() const;
  void SetRemovesPhaseShift(bool remove);
  // Ticked, csw picks the low-pass corner from each recording and the high
  // frequency filter box, whose value is kept, is disabled.
  bool PicksLowPassAutomatically() const;
  void SetPicksLowPassAutomatically(bool automatic);

  // The conversion's progress, with its Cancel button.
  ConversionProgressPanel& ConversionProgress() const { return *conversionProgressPanel; }

 private:
  QLineEdit* highFrequencyMaskEdit;
  QCheckBox* automaticLowPassCheckBox;
  QLineEdit* lowFrequencyMaskEdit;
  QLineEdit* signatureEdit;
  QCheckBox* removePhaseShiftCheckBox;
  QPushButton* openWAVFilesButton;
  ConversionProgressPanel* conversionProgressPanel;
};

}  // namespace MainWindow_ns
