#include "progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Cli_ns {

namespace {

constexpr int BarWidth = 40;

}  // namespace

ProgressBar::ProgressBar() : drawing(isatty(STDERR_FILENO) == 1) {}

void ProgressBar::Start(std::string newLabel, std::int64_t newTotal) {
  label = std::move(newLabel);
  total = newTotal;
  done = 0;
  shownPercent = -1;
}

void ProgressBar::Advance(std::int64_t newDone) {
  done = newDone;
  if (!drawing || total <= 0) return;
  int const percent = static_cast<int>(std::min<std::int64_t>(100, done * 100 / total));
  if (percent != shownPercent) Draw(percent);
}

void ProgressBar::Draw(int percent) {
  shownPercent = percent;
  int const filled = percent * BarWidth / 100;
  std::fprintf(stderr, "\r%s [%s%s] %3d%%", label.c_str(), std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(BarWidth - filled), ' ').c_str(), percent);
  std::fflush(stderr);
}

void ProgressBar::Finish() {
  if (drawing && shownPercent >= 0) std::fputs("\r\033[K", stderr);
  shownPercent = -1;
  total = 0;
}

}  // namespace Cli_ns
