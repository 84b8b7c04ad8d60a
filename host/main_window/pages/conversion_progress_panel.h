// The WAV conversion's progress on the "CSW file creator" page: the file
// being converted and how many are done, a busy bar while the engine and
// the converter work, the phase shift removal's steps, a Cancel button and
// the status of the last file. While a conversion runs it is the one part
// of the window that takes input.
#pragma once

#include <QWidget>

#include "commands/conversion_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace MainWindow_ns {

class ConversionProgressPanel : public QWidget, public Commands_ns::ConversionProgressInterface {
  Q_OBJECT

 public:
  explicit ConversionProgressPanel(QWidget* parent);

  void StartConversion(int files, bool removingPhaseShift) override;
  void StartFile(int index, QString const& name) override;
  void EndFile(QString const& status) override;
  void EndConversion() override;

  // The phase shift removal's progress: one step a percent; past its end
  // it starts again from 0.
  void ShowPhaseShiftProgress();
  void StepPhaseShiftProgress();
  void HidePhaseShiftProgress();

 signals:
  // The Cancel button was pressed (once a conversion).
  void cancelRequested();

 private:
  void ShowRunning(bool running);

  QLabel* convertingFileLabel;
  QProgressBar* filesProgressBar;
  QProgressBar* converterBusyBar;
  QLabel* removingPhaseShiftLabel;
  QProgressBar* pSKProgressBar;
  QPushButton* cancelConversionButton;
  QLabel* conversionStatusLabel;
  bool removingPhaseShift = false;
};

}  // namespace MainWindow_ns
