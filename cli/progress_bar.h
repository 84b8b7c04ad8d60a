// A progress bar on standard error, drawn only when that is a terminal, so
// that logs and pipes get no control characters.
#pragma once

#include <cstdint>
#include <string>

namespace Cli_ns {

class ProgressBar {
 public:
  // Whether standard error is a terminal decides once whether to draw.
  ProgressBar();
  // A new task of total units (a bar that never moves when total is 0).
  void Start(std::string label, std::int64_t total);
  // Done units so far; redraws only when the shown percent changes.
  void Advance(std::int64_t done);
  // One more unit, for work the engine reports in steps.
  void Step() { Advance(done + 1); }
  // Clears the bar's line.
  void Finish();

 private:
  void Draw(int percent);

  bool drawing;
  std::string label;
  std::int64_t total = 0;
  std::int64_t done = 0;
  int shownPercent = -1;
};

}  // namespace Cli_ns
