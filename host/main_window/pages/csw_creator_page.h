// "CSW file creator": converting WAV recordings into CSW files.
#pragma once

#include <cstdint>

#include "main_window/pages/page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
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

  // The phase shift removal's progress: shown, stepped (past its end it
  // starts again from 0) and hidden.
  void ShowPhaseShiftProgress();
  void StepPhaseShiftProgress();
  void HidePhaseShiftProgress();

 private:
  QLineEdit* highFrequencyMaskEdit;
  QLineEdit* lowFrequencyMaskEdit;
  QLineEdit* signatureEdit;
  QCheckBox* removePhaseShiftCheckBox;
  QPushButton* openWAVFilesButton;
  QLabel* removingPhaseShiftLabel;
  QProgressBar* pSKProgressBar;
};

}  // namespace MainWindow_ns
