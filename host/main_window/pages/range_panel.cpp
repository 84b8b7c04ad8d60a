#include "main_window/pages/range_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

QLabel* AddFigure(QGridLayout* grid, int row, int column, QString const& caption, QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, column, Qt::AlignRight);
  auto* value = new QLabel(parent);
  value->setMinimumWidth(110);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(value, row, column + 1);
  return value;
}

QLineEdit* AddPointBox(QGridLayout* grid, int row, QString const& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  auto* box = MakeNumberBox(PointMask, parent);
  label->setBuddy(box);
  grid->addWidget(label, row, 0, Qt::AlignRight);
  grid->addWidget(box, row, 1);
  return box;
}

}  // namespace

RangePanel::RangePanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(2);
  firstEdit = AddPointBox(grid, 0, QStringLiteral("&First point:"), this);
  lastEdit = AddPointBox(grid, 1, QStringLiteral("&Last point:"), this);
  makeFirstLastPlus1Button = MakeButton(QStringLiteral("&Make this last plus 1"), this);
  grid->addWidget(makeFirstLastPlus1Button, 2, 0, 1, 2);
  totalPulsesInRangeLabel = AddFigure(grid, 0, 2, QStringLiteral("Total pulses in range:"), this);
  totalWavesInRangeLabel = AddFigure(grid, 1, 2, QStringLiteral("Total waves in range:"), this);
  totalBytesLabel = AddFigure(grid, 2, 2, QStringLiteral("Total 'single wave encoding' bytes in range:"), this);
  secondsInRangeLabel = AddFigure(grid, 0, 4, QStringLiteral("Time span in seconds:"), this);
  samplesInRangeLabel = AddFigure(grid, 1, 4, QStringLiteral("Time span in samples:"), this);
  grid->setColumnStretch(5, 1);
}

}  // namespace MainWindow_ns
