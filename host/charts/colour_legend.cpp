#include "charts/colour_legend.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "charts/chart_layout.h"
#include "texts/colour_meanings.h"

namespace Charts_ns {

namespace Private_ns {

constexpr int LegendColumns = 4;
constexpr int SwatchSize = 11;

QPixmap Swatch(std::int32_t colour) {
  QPixmap swatch(SwatchSize, SwatchSize);
  swatch.fill(ColourFromBGR(colour));
  QPainter painter(&swatch);
  painter.setPen(QColor(64, 64, 64));
  painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
  return swatch;
}

}  // namespace Private_ns

ColourLegend::ColourLegend(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  QFont small = font();
  small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
  int entry = 0;
  for (auto const& meaning : Texts_ns::ColourMeanings()) {
    int const row = entry / Private_ns::LegendColumns;
    int const column = entry % Private_ns::LegendColumns * 2;
    auto* swatch = new QLabel(this);
    swatch->setPixmap(Private_ns::Swatch(meaning.colour));
    auto* text = new QLabel(QString::fromLatin1(meaning.meaning), this);
    text->setFont(small);
    grid->addWidget(swatch, row, column);
    grid->addWidget(text, row, column + 1);
    ++entry;
  }
  for (int column = 1; column < Private_ns::LegendColumns * 2; column += 2) grid->setColumnStretch(column, 1);
}

}  // namespace Charts_ns
