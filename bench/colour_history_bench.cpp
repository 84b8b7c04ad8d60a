// Undo's cost after decoding a whole tape of ten million pulses in the real
// window: the colours reach it as a decoder sends them (one run sequence
// through the callback), inside one step of the colour history. Reported:
// the memory the step keeps, and the time of one undo and one redo, for a
// tape decoded for the first time (its colours one run) and for a tape
// decoded again over the colours of an earlier decode (a run a bit).
// Run: build/bin/colour_history_bench [pulses]   (QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QSettings>

#include <cstdio>
#include <vector>

#include "application/taprolux_application.h"
#include "bench_timing.h"
#include "main_window/main_window.h"
#include "peak_memory.h"
#include "pulse_colours.h"
#include "tape_generator.h"

namespace {

// Bits of two pulses each, bit 7 to bit 0 in turn, shifted by `shift` bits
// so that a second decode changes every run.
std::vector<ColourAndLengthOfRun> DecodedRuns(std::int64_t pulses, int shift) {
  std::vector<ColourAndLengthOfRun> runs;
  runs.reserve(static_cast<std::size_t>(pulses / 2 + 1));
  for (std::int64_t bit = 0; bit * 2 < pulses; ++bit) {
    auto const position = static_cast<std::size_t>(7 - (bit + shift) % 8);
    runs.push_back({PulseColour_ns::BitColoursInBitOrder[position], std::min<std::int64_t>(2, pulses - bit * 2)});
  }
  return runs;
}

void Decode(MainWindow_ns::MainWindow& window, std::vector<ColourAndLengthOfRun> const& runs) {
  ColourRunsView const view{runs.data(), static_cast<std::int64_t>(runs.size())};
  window.ColourSteps().Begin();
  window.SetColourSequenceToPoints(0, view);
  window.ColourSteps().End(QStringLiteral("Decoded the whole tape"));
}

void Measure(MainWindow_ns::MainWindow& window, std::int64_t pulses, int shift, char const* what) {
  // The decoder's runs are made first: the peak measured is the window's.
  std::vector<ColourAndLengthOfRun> const runs = DecodedRuns(pulses, shift);
  long const before = Bench_ns::ResetPeakMemoryKiB();
  std::size_t const keptBefore = window.ColourSteps().MemoryBytes();
  double const decode = Bench_ns::SecondsOf([&] { Decode(window, runs); });
  std::size_t const kept = window.ColourSteps().MemoryBytes() - keptBefore;
  double const undo = Bench_ns::SecondsOf([&] { window.UndoColours(); });
  double const redo = Bench_ns::SecondsOf([&] { window.RedoColours(); });
  std::printf(
      "%s: decode %.1f ms; the step keeps %zu bytes (%.3f MiB, %.2f bytes a pulse); undo %.1f ms, redo %.1f ms; "
      "peak memory growth %.1f MiB\n",
      what, decode * 1e3, kept, static_cast<double>(kept) / 1048576.0,
      static_cast<double>(kept) / static_cast<double>(pulses), undo * 1e3, redo * 1e3,
      static_cast<double>(Bench_ns::PeakGrowthKiB(before)) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  HostApplication_ns::TaproluxApplication application(argc, argv);
  std::int64_t const pulses = argc > 1 ? std::atoll(argv[1]) : 10000000;
  TapeGenerator_ns::TemporaryDirectory folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path()));
  MainWindow_ns::MainWindow window(MainWindow_ns::WindowOptions{{}, TAPROCORE_LIBRARY_PATH});
  // The tape as the engine enters it: the summary, then every pulse.
  QStringList summary(MainWindow_ns::FileSummaryPage::TextCount);
  summary[MainWindow_ns::FileSummaryPage::PulsesIndex] = QString::number(pulses);
  window.SetNewFileInfo(summary, false);
  for (std::int64_t pulse = 0; pulse < pulses; ++pulse) window.EnterValueInChart(9 + pulse % 17);
  std::printf("%lld pulses (the window keeps 8 bytes a pulse once coloured: %.1f MiB)\n",
              static_cast<long long>(pulses), static_cast<double>(pulses) * 8.0 / 1048576.0);
  Measure(window, pulses, 0, "First decode over uncoloured pulses");
  Measure(window, pulses, 1, "Decoded again over the first decode");
  return 0;
}
