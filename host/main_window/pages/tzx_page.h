// "TZX file creator": opening or creating a TZX file and appending blocks.
#pragma once

#include <vector>

#include "main_window/pages/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class TZXPage : public Page {
  Q_OBJECT

 public:
  explicit TZXPage(QWidget* parent);

  QString TextDescription() const;
  // The open file's path; empty when none is open.
  QString FilePath() const { return filePath; }
  // A file is open: its blocks can be appended, those from a range only
  // when a tape is loaded. The page shows its path.
  void ShowOpenState(bool tapeLoaded, QString const& path);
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
  QLabel* tZXFileLabel;
  QString filePath;
  // The six buttons that write a coloured range.
  std::vector<QPushButton*> rangeButtons;
  // Text, stop and signal-level blocks: usable whenever a file is open.
  std::vector<QWidget*> simpleBlockControls;
};

}  // namespace MainWindow_ns
