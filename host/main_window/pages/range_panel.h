// The range panel above the pages: the first and last point of the range
// and the range's figures.
#pragma once

#include <cstdint>

#include "main_window/pages/page.h"
#include "taprocore.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class NumberBox;

class RangePanel : public Page {
  Q_OBJECT

 public:
  explicit RangePanel(QWidget* parent);

  enum End { First, Last };
  // The range as the boxes show it: from the first point to past the last.
  ::PulseRange Selected() const;
  std::int64_t Point(End end) const;
  // Types the point into its box: its change is reported as a user's.
  void SetPoint(End end, std::int64_t point);
  // Back to 0 without reporting the change.
  void ResetPoint(End end);
  void ShowFigures(std::int64_t pulses, double seconds, std::int64_t samples);
  void ClearFigures();
  void SetTapeControlsEnabled(bool enabled) override;

 signals:
  void pointEdited(MainWindow_ns::RangePanel::End end);

 private:
  QLineEdit& Box(End end) const;

  NumberBox* firstEdit;
  NumberBox* lastEdit;
  QPushButton* makeFirstLastPlus1Button;
  QLabel* totalPulsesInRangeLabel;
  QLabel* totalBytesLabel;
  QLabel* secondsInRangeLabel;
  QLabel* samplesInRangeLabel;
  QLabel* totalWavesInRangeLabel;
};

}  // namespace MainWindow_ns
