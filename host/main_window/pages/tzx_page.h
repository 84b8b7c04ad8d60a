// "TZX file creator": opening or creating a TZX file and appending blocks.
#pragma once

#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class TZXPage : public QWidget {
 public:
  explicit TZXPage(QWidget* parent);

  // The six buttons that write a coloured range.
  std::vector<QPushButton*> RangeButtons() const;
  // Text, stop and signal-level blocks: usable whenever a file is open.
  std::vector<QWidget*> SimpleBlockControls() const;
  void ShowOpenState(bool tapeLoaded);
  void ShowClosedState();

  QPushButton* tZXOpenBitBtn;
  QPushButton* tZXCloseFileBitBtn;
  QPushButton* tZXTextDescriptionButton;
  QLineEdit* tZXTextDescriptionEdit;
  QPushButton* tZXStopTheTapeButton;
  QPushButton* tZXStop48KButton;
  QPushButton* tZXAppendAHighSignalLevelButton;
  QPushButton* tZXAppendALowSignalLevelButton;
  QPushButton* tZXBigEndianPureDataButton;
  QPushButton* tZXLittleEndianPureDataButton;
  QPushButton* tZXBlock11Button;
  QPushButton* tZXSequenceOfPulsesButton;
  QPushButton* tZXPureToneButton;
  QPushButton* tZXGapButton;
};

}  // namespace MainWindow_ns
