// The range panel above the pages: the first and last point of the range
// and the range's figures.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class RangePanel : public QFrame {
 public:
  explicit RangePanel(QWidget* parent);

  QLineEdit* firstEdit;
  QLineEdit* lastEdit;
  QPushButton* makeFirstLastPlus1Button;
  QLabel* totalPulsesInRangeLabel;
  QLabel* totalBytesLabel;
  QLabel* secondsInRangeLabel;
  QLabel* samplesInRangeLabel;
  QLabel* totalWavesInRangeLabel;
};

}  // namespace MainWindow_ns
