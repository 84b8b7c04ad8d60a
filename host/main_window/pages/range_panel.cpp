#include "main_window/pages/range_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

using Texts_ns::ShortestDecimal;
using Texts_ns::WholeNumberText;

QString const NotARange = QStringLiteral("Not a range");

QLabel* AddFigure(QGridLayout* grid, int row, int column, QString const& caption, QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, column, Qt::AlignRight);
  auto* value = new QLabel(parent);
  value->setMinimumWidth(110);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(value, row, column + 1);
  return value;
}

NumberBox* AddPointBox(QGridLayout* grid, int row, QString const& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  auto* box = MakeNumberBox(PointFormat, parent);
  label->setBuddy(box);
  grid->addWidget(label, row, 0, Qt::AlignRight);
  grid->addWidget(box, row, 1);
  return box;
}

}  // namespace

RangePanel::RangePanel(QWidget* parent) : Page(parent) {
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(2);
  firstEdit = Named(AddPointBox(grid, 0, QStringLiteral("&First point:"), this), "firstEdit");
  lastEdit = Named(AddPointBox(grid, 1, QStringLiteral("&Last point:"), this), "lastEdit");
  makeFirstLastPlus1Button =
      Named(MakeButton(QStringLiteral("&Make this last plus 1"), this), "makeFirstLastPlus1Button");
  grid->addWidget(makeFirstLastPlus1Button, 2, 0, 1, 2);
  totalPulsesInRangeLabel =
      Named(AddFigure(grid, 0, 2, QStringLiteral("Total pulses in range:"), this), "totalPulsesInRangeLabel");
  totalWavesInRangeLabel =
      Named(AddFigure(grid, 1, 2, QStringLiteral("Total waves in range:"), this), "totalWavesInRangeLabel");
  totalBytesLabel = Named(AddFigure(grid, 2, 2, QStringLiteral("Total 'single wave encoding' bytes in range:"), this),
                          "totalBytesLabel");
  secondsInRangeLabel =
      Named(AddFigure(grid, 0, 4, QStringLiteral("Time span in seconds:"), this), "secondsInRangeLabel");
  samplesInRangeLabel =
      Named(AddFigure(grid, 1, 4, QStringLiteral("Time span in samples:"), this), "samplesInRangeLabel");
  grid->setColumnStretch(5, 1);

  connect(firstEdit, &NumberBox::committed, this, [this] { emit pointEdited(First); });
  connect(lastEdit, &NumberBox::committed, this, [this] { emit pointEdited(Last); });
  connect(makeFirstLastPlus1Button, &QPushButton::clicked, this, [this] { SetPoint(First, Point(Last) + 1); });
}

QLineEdit& RangePanel::Box(End end) const { return end == First ? *firstEdit : *lastEdit; }

::PulseRange RangePanel::Selected() const { return {Point(First), Point(Last) + 1}; }

std::int64_t RangePanel::Point(End end) const { return NumberInBox(Box(end)); }

void RangePanel::SetPoint(End end, std::int64_t point) { Box(end).setText(PaddedPoint(point)); }

void RangePanel::ResetPoint(End end) { SetTextQuietly(Box(end), QString::fromLatin1(PointFormat.startText)); }

void RangePanel::ShowFigures(std::int64_t pulses, double seconds, std::int64_t samples) {
  ShowValue(*totalPulsesInRangeLabel, WholeNumberText(pulses));
  ShowValue(*totalWavesInRangeLabel, ShortestDecimal(static_cast<double>(pulses) * 0.5));
  // One byte of single wave encoding is 8 waves, 16 pulses.
  ShowValue(*totalBytesLabel, ShortestDecimal(static_cast<double>(pulses) * 0.0625));
  ShowValue(*secondsInRangeLabel, ShortestDecimal(seconds));
  ShowValue(*samplesInRangeLabel, WholeNumberText(samples));
}

void RangePanel::ClearFigures() {
  for (QLabel* figure : {totalBytesLabel, secondsInRangeLabel, samplesInRangeLabel}) ShowValue(*figure, {});
  ShowValue(*totalPulsesInRangeLabel, NotARange);
  ShowValue(*totalWavesInRangeLabel, NotARange);
}

void RangePanel::SetTapeControlsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{makeFirstLastPlus1Button, firstEdit, lastEdit})
    control->setEnabled(enabled);
}

}  // namespace MainWindow_ns
