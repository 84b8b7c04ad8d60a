// "CSW file creator": converting WAV recordings into CSW files.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace MainWindow_ns {

class CSWCreatorPage : public QWidget {
 public:
  explicit CSWCreatorPage(QWidget* parent);

  QLineEdit* highFrequencyMaskEdit;
  QLineEdit* lowFrequencyMaskEdit;
  QLineEdit* signatureEdit;
  QCheckBox* removePhaseShiftCheckBox;
  QPushButton* openWAVFilesButton;
  QLabel* removingPhaseShiftLabel;
  QProgressBar* pSKProgressBar;
};

}  // namespace MainWindow_ns
