// "TZX file creator": opening or creating a TZX file and appending blocks.
#pragma once

#include <vector>

#include "main_window/pages/page.h"

class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class TZXPage : public Page {
  Q_OBJECT

 public:
  explicit TZXPage(QWidget* parent);

  QString TextDescription() const;
  // A file is open: its blocks can be appended, those from a range only
  // when a tape is loaded.
  void ShowOpenState(bool tapeLoaded);
  void ShowClosedState();
  void FocusOpenButton();
  // A loaded tape turns the range blocks on while a file is open; they go
  // off only when the file closes.
  void SetTapeControlsEnabled(bool enabled) override;

 private:
  bool IsFileOpen() const;

  QPushButton* tZXOpenBitBtn;
  QPushButton* tZXCloseFileBitBtn;
  QLineEdit* tZXTextDescriptionEdit;
  // The six buttons that write a coloured range.
  std::vector<QPushButton*> rangeButtons;
  // Text, stop and signal-level blocks: usable whenever a file is open.
  std::vector<QWidget*> simpleBlockControls;
};

}  // namespace MainWindow_ns
