#include "main_window/pages/tzx_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

using namespace Commands_ns;

constexpr int LongestTextDescription = 255;

constexpr CommandButton OpenButton{"tZXOpenBitBtn", "Create new TZX file or open existing TZX file...", TZXFileOpen};
constexpr CommandButton CloseButton{"tZXCloseFileBitBtn", "Close TZX file", TZXFileClose};
constexpr CommandButton TextDescriptionButton{"tZXTextDescriptionButton",
                                              "Append this text description:", TZXTextDescription};
constexpr CommandButton StopButtons[] = {
    {"tZXStopTheTapeButton", "Append a \"Stop the tape\" command", TZXStopTheTape},
    {"tZXStop48KButton", "Append a \"Stop the tape if in 48K mode\" command", TZXStop48K},
};
constexpr CommandButton FoundBlocksButton{"tZXFoundBlocksButton", "Append the blocks found (Pulse colour coder page)",
                                          TZXFoundBlocks};
constexpr CommandButton LevelButtons[] = {
    {"tZXAppendAHighSignalLevelButton", "Append a high signal level", TZXHighSignalLevel},
    {"tZXAppendALowSignalLevelButton", "Append a low signal level", TZXLowSignalLevel},
};
constexpr CommandButton RangeBlockButtons[] = {
    {"tZXBigEndianPureDataButton",
     "Append selected pure data and optional trailing gap.  (Big endian - bit 7 to bit 0)", TZXBigEndianPureData},
    {"tZXLittleEndianPureDataButton",
     "Append selected pure data and optional trailing gap.  (Little endian - bit 0 to bit 7)", TZXLittleEndianPureData},
    {"tZXBlock11Button", "Append selected file (carrier tone - data start mark wave - data - optional trailing gap)",
     TZXBlock11},
    {"tZXSequenceOfPulsesButton", "Append selected sequence of pulses", TZXSequenceOfPulses},
    {"tZXPureToneButton", "Append selected carrier tone", TZXPureTone},
    {"tZXGapButton", "Append selected gap", TZXGap},
};

void Colour(QPushButton* button, Qt::GlobalColor colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, colour);
  button->setPalette(palette);
}

}  // namespace

TZXPage::TZXPage(QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  tZXOpenBitBtn = AddCommandButtons(file, this, {&OpenButton, 1}).front();
  tZXCloseFileBitBtn = AddCommandButtons(file, this, {&CloseButton, 1}).front();
  Colour(tZXOpenBitBtn, Qt::darkGreen);
  Colour(tZXCloseFileBitBtn, Qt::red);
  tZXFileLabel = Named(new QLabel(this), "tZXFileLabel");
  tZXFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  file->addWidget(tZXFileLabel, 1);
  column->addLayout(file);

  auto* text = new QHBoxLayout;
  simpleBlockControls.push_back(AddCommandButtons(text, this, {&TextDescriptionButton, 1}).front());
  tZXTextDescriptionEdit = Named(new QLineEdit(this), "tZXTextDescriptionEdit");
  tZXTextDescriptionEdit->setMaxLength(LongestTextDescription);
  text->addWidget(tZXTextDescriptionEdit, 1);
  simpleBlockControls.push_back(tZXTextDescriptionEdit);
  column->addLayout(text);

  auto* simple = new QHBoxLayout;
  auto* stops = new QVBoxLayout;
  auto* levels = new QVBoxLayout;
  for (auto const& [layout, buttons] : {std::pair{stops, std::span<CommandButton const>(StopButtons)},
                                        std::pair{levels, std::span<CommandButton const>(LevelButtons)}})
    for (QPushButton* button : AddCommandButtons(layout, this, buttons)) simpleBlockControls.push_back(button);
  simple->addLayout(stops);
  simple->addLayout(levels);
  simple->addStretch(1);
  column->addLayout(simple);

  auto* ranges = new QGroupBox(this);
  auto* rangeColumn = new QVBoxLayout(ranges);
  rangeColumn->addWidget(
      MakeNote(QStringLiteral("Pulse colour coding must be done before using these buttons.  The data "
                              "may finish with an incomplete byte and there may be a trailing gap."),
               ranges));
  rangeButtons = AddCommandButtons(rangeColumn, ranges, RangeBlockButtons);
  column->addWidget(ranges);
  // Needs a tape as the range buttons do: the blocks are the tape's.
  auto const found = AddCommandButtons(column, this, {&FoundBlocksButton, 1});
  rangeButtons.insert(rangeButtons.end(), found.begin(), found.end());
  column->addStretch(1);
  ShowClosedState();
}

QString TZXPage::TextDescription() const { return tZXTextDescriptionEdit->text(); }

bool TZXPage::IsFileOpen() const { return tZXCloseFileBitBtn->isEnabled(); }

void TZXPage::ShowOpenState(bool tapeLoaded, QString const& path) {
  filePath = path;
  tZXFileLabel->setText(QStringLiteral("Appending to %1").arg(path));
  tZXOpenBitBtn->setEnabled(false);
  for (QWidget* control : simpleBlockControls) control->setEnabled(true);
  for (QPushButton* button : rangeButtons) button->setEnabled(tapeLoaded);
  tZXCloseFileBitBtn->setEnabled(true);
  tZXCloseFileBitBtn->setFocus();
}

void TZXPage::ShowClosedState() {
  filePath.clear();
  tZXFileLabel->setText(QStringLiteral("No TZX file open"));
  tZXCloseFileBitBtn->setEnabled(false);
  for (QPushButton* button : rangeButtons) button->setEnabled(false);
  for (QWidget* control : simpleBlockControls) control->setEnabled(false);
  tZXOpenBitBtn->setEnabled(true);
  FocusOpenButton();
}

void TZXPage::FocusOpenButton() { tZXOpenBitBtn->setFocus(); }

void TZXPage::SetTapeControlsEnabled(bool enabled) {
  if (!enabled || !IsFileOpen()) return;
  for (QPushButton* button : rangeButtons) button->setEnabled(true);
}

}  // namespace MainWindow_ns
