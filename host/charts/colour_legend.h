// What every colour of the palette means, as swatches with their meanings
// in a few columns under the pulse view.
#pragma once

#include <QWidget>

namespace Charts_ns {

class ColourLegend : public QWidget {
  Q_OBJECT

 public:
  explicit ColourLegend(QWidget* parent = nullptr);
};

}  // namespace Charts_ns
