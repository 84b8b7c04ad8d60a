#include "main_window/pages/colour_coder_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

using namespace Commands_ns;

constexpr CommandButton MeaningButtons[] = {
    {"carrierToneColourButton", "Colour pulses in range as carrier tone", ColourCarrierTone},
    {"specialColourButton", "Colour pulses in range with a special colour...", ColourSpecialColour},
    {"gapColourButton", "Colour pulses in range as gap", ColourGap},
    {"syncColourButton", "Colour pulses in range as a data start mark", ColourDataStartMark},
    {"endMarkColourButton", "Colour pulses in range as a data end mark", ColourDataEndMark},
    {"sequenceOfPulsesColourButton", "Colour pulses in range as a sequence of pulses", ColourRowOfPulses},
    {"zX81ColourButton", "Colour pulses in range as a ZX81 standard file", ColourZX81},
    {"commodore64ColourButton", "Colour pulses in range as a Commodore VIC-20/64 standard file", ColourCommodore64},
    {"commodorePlus4ColourButton", "Colour pulses in range as a Commodore 16/Plus 4 standard file",
     ColourCommodorePlus4},
};

constexpr CommandButton KCSButtons[] = {
    {"bBC1200ColourButton", "Colour pulses in range as 1200 baud, 8N1 format.  (BBC / Electron)", ColourBBC1200},
    {"bBC300ColourButton", "Colour pulses in range as KCS.  (BBC 300 baud)", ColourKCS},
    {"atom300ColourButton", "Colour pulses in range as Atom 300 baud", ColourAtom300},
    {"atom1200ColourButton", "Colour pulses in range as Atom 1200 baud", ColourAtom1200},
    {"mSXColourButton", "Colour pulses in range as 1200 baud, 8N2 format.  (MSX)", ColourMSX},
    {"evenParityColourButton", "Colour pulses in range as 1200 baud, 8E1 format", ColourEvenParityBBC},
    {"oddParityColourButton", "Colour pulses in range as 1200 baud, 8O1 format", ColourOddParityBBC},
};

constexpr CommandButton SingleWaveButtons[] = {
    {"twoWaveData0To7CoupleButton",
     "Colour pulses in range with little endian order - bit 0 to bit 7.  (Dragon / Enterprise)", ColourEnterprise},
    {"twoWaveData7To0CoupleButton",
     "Colour pulses in range with big endian order - bit 7 to bit 0.  (Spectrum / Amstrad / Sam Coupé / Jupiter Ace)",
     ColourSpectrum},
};

constexpr CommandButton FindBlocksButtons[] = {
    {"findBlocksButton", "Find blocks in the whole tape", FindBlocks},
    {"findBlocksInRangeButton", "Find blocks in range", FindBlocksInRange},
};
constexpr CommandButton ColourFoundBlocksButton{"colourFoundBlocksButton", "Colour the blocks found",
                                                ColourFoundBlocks};

constexpr CommandButton PointColourFileButtons[] = {
    {"savePointColoursButton", "Write point colours &to file", SavePointColours},
    {"loadPointColoursButton", "Read point colours &from file", LoadPointColours},
};

}  // namespace

ColourCoderPage::ColourCoderPage(QWidget* parent) : Page(parent) {
  // Meanings and machine families side by side; the single wave encoding
  // buttons have the longest captions and take the whole width below.
  auto* grid = new QGridLayout(this);
  auto* meanings = new QVBoxLayout;
  auto keep = [this](std::vector<QPushButton*> const& added) {
    tapeButtons.insert(tapeButtons.end(), added.begin(), added.end());
  };
  keep(AddCommandButtons(meanings, this, MeaningButtons));
  meanings->addStretch(1);
  grid->addLayout(meanings, 0, 0);

  auto* kcs = new QGroupBox(QStringLiteral("Kansas City Standard derived encoding"), this);
  keep(AddCommandButtons(new QVBoxLayout(kcs), kcs, KCSButtons));
  grid->addWidget(kcs, 0, 1);

  auto* singleWave = new QGroupBox(QStringLiteral("Single wave encoding"), this);
  keep(AddCommandButtons(new QVBoxLayout(singleWave), singleWave, SingleWaveButtons));
  grid->addWidget(singleWave, 1, 0, 1, 2);

  auto* file = new QGroupBox(QStringLiteral("Write / read point colours"), this);
  auto* fileRow = new QHBoxLayout(file);
  keep(AddCommandButtons(fileRow, file, PointColourFileButtons));
  pointColourFileLabel = Named(MakeAlertLabel(QString(), file), "pointColourFileLabel");
  pointColourFileLabel->setVisible(false);
  fileRow->addWidget(pointColourFileLabel);
  fileRow->addStretch(1);
  grid->addWidget(file, 2, 0, 1, 2);

  auto* blocks = new QGroupBox(QStringLiteral("Blocks found, decoded and verified"), this);
  auto* blocksColumn = new QVBoxLayout(blocks);
  auto* blocksRow = new QHBoxLayout;
  keep(AddCommandButtons(blocksRow, blocks, FindBlocksButtons));
  colourFoundBlocksButton = AddCommandButtons(blocksRow, blocks, {&ColourFoundBlocksButton, 1}).front();
  colourFoundBlocksButton->setEnabled(false);
  blocksRow->addStretch(1);
  blocksColumn->addLayout(blocksRow);
  foundBlocksList = Named(MakeFixedTextView(blocks), "foundBlocksList");
  blocksColumn->addWidget(foundBlocksList);
  grid->addWidget(blocks, 3, 0, 1, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
}

void ColourCoderPage::ShowPointColourStatus(QString const& status) {
  pointColourFileLabel->setText(status);
  pointColourFileLabel->setVisible(true);
}

void ColourCoderPage::HidePointColourStatus() { pointColourFileLabel->setVisible(false); }

void ColourCoderPage::SetTapeControlsEnabled(bool enabled) {
  for (QPushButton* button : tapeButtons) button->setEnabled(enabled);
  colourFoundBlocksButton->setEnabled(enabled && foundBlocks > 0);
}

void ColourCoderPage::ShowFoundBlocks(QString const& list, std::int64_t count) {
  foundBlocks = count;
  foundBlocksList->setPlainText(list);
  colourFoundBlocksButton->setEnabled(count > 0);
}

}  // namespace MainWindow_ns
