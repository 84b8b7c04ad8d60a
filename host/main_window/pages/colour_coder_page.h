// "Pulse colour coder": colouring a range by meaning or by decoding it for
// one computer family, finding the blocks of a tape, and the point colours
// file.
#pragma once

#include <cstdint>
#include <vector>

#include "main_window/pages/page.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace MainWindow_ns {

class ColourCoderPage : public Page {
  Q_OBJECT

 public:
  explicit ColourCoderPage(QWidget* parent);

  // What the point colours file is doing ("SAVING COLOURS"), while it does.
  void ShowPointColourStatus(QString const& status);
  void HidePointColourStatus();
  void SetTapeControlsEnabled(bool enabled) override;
  // The blocks the finder found, one line each.
  void ShowFoundBlocks(QString const& list, std::int64_t count);

 private:
  // Every colouring button (18) and the two point colours file buttons.
  std::vector<QPushButton*> tapeButtons;
  QLabel* pointColourFileLabel;
  QPushButton* colourFoundBlocksButton;
  QPlainTextEdit* foundBlocksList;
  std::int64_t foundBlocks = 0;
};

}  // namespace MainWindow_ns
