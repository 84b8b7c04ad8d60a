// "Pulse colour coder": colouring a range by meaning or by decoding it for
// one computer family, and the point colours file.
#pragma once

#include <vector>

#include "main_window/pages/page.h"

class QLabel;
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

 private:
  // Every colouring button (18) and the two point colours file buttons.
  std::vector<QPushButton*> tapeButtons;
  QLabel* pointColourFileLabel;
};

}  // namespace MainWindow_ns
