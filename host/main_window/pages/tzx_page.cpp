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

constexpr int LongestTextDescription = 255;

void Colour(QPushButton* button, Qt::GlobalColor colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, colour);
  button->setPalette(palette);
}

}  // namespace

TZXPage::TZXPage(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  tZXOpenBitBtn = AddWideButton(file, this, "Create new TZX file or open existing TZX file...");
  tZXCloseFileBitBtn = AddWideButton(file, this, "Close TZX file");
  Colour(tZXOpenBitBtn, Qt::darkGreen);
  Colour(tZXCloseFileBitBtn, Qt::red);
  file->addStretch(1);
  column->addLayout(file);

  auto* text = new QHBoxLayout;
  tZXTextDescriptionButton = AddWideButton(text, this, "Append this text description:");
  tZXTextDescriptionEdit = new QLineEdit(this);
  tZXTextDescriptionEdit->setMaxLength(LongestTextDescription);
  text->addWidget(tZXTextDescriptionEdit, 1);
  column->addLayout(text);

  auto* simple = new QHBoxLayout;
  auto* stops = new QVBoxLayout;
  tZXStopTheTapeButton = AddWideButton(stops, this, "Append a \"Stop the tape\" command");
  tZXStop48KButton = AddWideButton(stops, this, "Append a \"Stop the tape if in 48K mode\" command");
  auto* levels = new QVBoxLayout;
  tZXAppendAHighSignalLevelButton = AddWideButton(levels, this, "Append a high signal level");
  tZXAppendALowSignalLevelButton = AddWideButton(levels, this, "Append a low signal level");
  simple->addLayout(stops);
  simple->addLayout(levels);
  simple->addStretch(1);
  column->addLayout(simple);

  auto* ranges = new QGroupBox(this);
  auto* rangeColumn = new QVBoxLayout(ranges);
  rangeColumn->addWidget(MakeNote(QStringLiteral("Pulse colour coding must be done before using these buttons.  The data "
                                                 "may finish with an incomplete byte and there may be a trailing gap."),
                                  ranges));
  tZXBigEndianPureDataButton =
      AddWideButton(rangeColumn, ranges, "Append selected pure data and optional trailing gap.  (Big endian - bit 7 to bit 0)");
  tZXLittleEndianPureDataButton =
      AddWideButton(rangeColumn, ranges, "Append selected pure data and optional trailing gap.  (Little endian - bit 0 to bit 7)");
  tZXBlock11Button =
      AddWideButton(rangeColumn, ranges, "Append selected file (carrier tone - data start mark wave - data - optional trailing gap)");
  tZXSequenceOfPulsesButton = AddWideButton(rangeColumn, ranges, "Append selected sequence of pulses");
  tZXPureToneButton = AddWideButton(rangeColumn, ranges, "Append selected carrier tone");
  tZXGapButton = AddWideButton(rangeColumn, ranges, "Append selected gap");
  column->addWidget(ranges);
  column->addStretch(1);
  ShowClosedState();
}

std::vector<QPushButton*> TZXPage::RangeButtons() const {
  return {tZXSequenceOfPulsesButton, tZXBigEndianPureDataButton, tZXLittleEndianPureDataButton,
          tZXBlock11Button,          tZXPureToneButton,          tZXGapButton};
}

std::vector<QWidget*> TZXPage::SimpleBlockControls() const {
  return {tZXTextDescriptionButton, tZXTextDescriptionEdit, tZXStopTheTapeButton,
          tZXStop48KButton,         tZXAppendAHighSignalLevelButton, tZXAppendALowSignalLevelButton};
}

void TZXPage::ShowOpenState(bool tapeLoaded) {
  tZXOpenBitBtn->setEnabled(false);
  for (QWidget* control : SimpleBlockControls()) control->setEnabled(true);
  for (QPushButton* button : RangeButtons()) button->setEnabled(tapeLoaded);
  tZXCloseFileBitBtn->setEnabled(true);
  tZXCloseFileBitBtn->setFocus();
}

void TZXPage::ShowClosedState() {
  tZXCloseFileBitBtn->setEnabled(false);
  for (QPushButton* button : RangeButtons()) button->setEnabled(false);
  for (QWidget* control : SimpleBlockControls()) control->setEnabled(false);
  tZXOpenBitBtn->setEnabled(true);
  tZXOpenBitBtn->setFocus();
}

}  // namespace MainWindow_ns
