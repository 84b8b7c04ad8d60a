// "Pulse colour coder": colouring a range by meaning or by decoding it for
// one computer family, and the point colours file.
#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace MainWindow_ns {

class ColourCoderPage : public QWidget {
 public:
  explicit ColourCoderPage(QWidget* parent);

  // Every colouring button of the page (18).
  std::vector<QPushButton*> ColouringButtons() const;

  QPushButton* carrierToneColourButton;
  QPushButton* specialColourButton;
  QPushButton* gapColourButton;
  QPushButton* syncColourButton;
  QPushButton* endMarkColourButton;
  QPushButton* sequenceOfPulsesColourButton;
  QPushButton* zX81ColourButton;
  QPushButton* commodore64ColourButton;
  QPushButton* commodorePlus4ColourButton;
  QPushButton* twoWaveData0To7CoupleButton;
  QPushButton* twoWaveData7To0CoupleButton;
  QPushButton* bBC1200ColourButton;
  QPushButton* bBC300ColourButton;
  QPushButton* atom300ColourButton;
  QPushButton* atom1200ColourButton;
  QPushButton* mSXColourButton;
  QPushButton* evenParityColourButton;
  QPushButton* oddParityColourButton;
  QLabel* pointColourFileLabel;
  QPushButton* savePointColoursButton;
  QPushButton* loadPointColoursButton;
};

}  // namespace MainWindow_ns
