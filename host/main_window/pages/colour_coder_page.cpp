#include "main_window/pages/colour_coder_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

ColourCoderPage::ColourCoderPage(QWidget* parent) : QWidget(parent) {
  // Meanings and machine families side by side; the single wave encoding
  // buttons have the longest captions and take the whole width below.
  auto* grid = new QGridLayout(this);
  auto* meanings = new QVBoxLayout;
  carrierToneColourButton = AddWideButton(meanings, this, "Colour pulses in range as carrier tone");
  specialColourButton = AddWideButton(meanings, this, "Colour pulses in range with a special colour...");
  gapColourButton = AddWideButton(meanings, this, "Colour pulses in range as gap");
  syncColourButton = AddWideButton(meanings, this, "Colour pulses in range as a data start mark");
  endMarkColourButton = AddWideButton(meanings, this, "Colour pulses in range as a data end mark");
  sequenceOfPulsesColourButton = AddWideButton(meanings, this, "Colour pulses in range as a sequence of pulses");
  zX81ColourButton = AddWideButton(meanings, this, "Colour pulses in range as a ZX81 standard file");
  commodore64ColourButton =
      AddWideButton(meanings, this, "Colour pulses in range as a Commodore VIC-20/64 standard file");
  commodorePlus4ColourButton =
      AddWideButton(meanings, this, "Colour pulses in range as a Commodore 16/Plus 4 standard file");
  meanings->addStretch(1);
  grid->addLayout(meanings, 0, 0);

  auto* kcs = new QGroupBox(QStringLiteral("Kansas City Standard derived encoding"), this);
  auto* kcsColumn = new QVBoxLayout(kcs);
  bBC1200ColourButton =
      AddWideButton(kcsColumn, kcs, "Colour pulses in range as 1200 baud, 8N1 format.  (BBC / Electron)");
  bBC300ColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as KCS.  (BBC 300 baud)");
  atom300ColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as Atom 300 baud");
  atom1200ColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as Atom 1200 baud");
  mSXColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as 1200 baud, 8N2 format.  (MSX)");
  evenParityColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as 1200 baud, 8E1 format");
  oddParityColourButton = AddWideButton(kcsColumn, kcs, "Colour pulses in range as 1200 baud, 8O1 format");
  grid->addWidget(kcs, 0, 1);

  auto* singleWave = new QGroupBox(QStringLiteral("Single wave encoding"), this);
  auto* singleWaveColumn = new QVBoxLayout(singleWave);
  twoWaveData0To7CoupleButton = AddWideButton(singleWaveColumn, singleWave,
      "Colour pulses in range with little endian order - bit 0 to bit 7.  (Dragon / Enterprise / Jupiter Ace)");
  twoWaveData7To0CoupleButton = AddWideButton(singleWaveColumn, singleWave,
      "Colour pulses in range with big endian order - bit 7 to bit 0.  (Spectrum / Amstrad / Sam Coupé)");
  grid->addWidget(singleWave, 1, 0, 1, 2);

  auto* file = new QGroupBox(QStringLiteral("Write / read point colours"), this);
  auto* fileRow = new QHBoxLayout(file);
  savePointColoursButton = AddWideButton(fileRow, file, "Write point colours &to file");
  loadPointColoursButton = AddWideButton(fileRow, file, "Read point colours &from file");
  pointColourFileLabel = MakeAlertLabel(QString(), file);
  pointColourFileLabel->setVisible(false);
  fileRow->addWidget(pointColourFileLabel);
  fileRow->addStretch(1);
  grid->addWidget(file, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
}

std::vector<QPushButton*> ColourCoderPage::ColouringButtons() const {
  return {carrierToneColourButton, specialColourButton,        gapColourButton,
          syncColourButton,        endMarkColourButton,        sequenceOfPulsesColourButton,
          zX81ColourButton,        commodore64ColourButton,    commodorePlus4ColourButton,
          twoWaveData0To7CoupleButton, twoWaveData7To0CoupleButton, bBC1200ColourButton,
          bBC300ColourButton,      atom300ColourButton,        atom1200ColourButton,
          mSXColourButton,         evenParityColourButton,     oddParityColourButton};
}

}  // namespace MainWindow_ns
