// A first pass over the recording, before it is converted: how loud the
// tape's signal is, so that a stretch far below it counts as silence from
// the first sample on; and how short its fastest half-waves are, so that
// the low-pass corner can be set above them.
//
// The tape's level is the quietest swing of its loudest tenth of a second
// (in windows of a few milliseconds): clicks are too short to set it, and
// long silences, however many, do not lower it. Half-waves are measured by
// a trigger whose hysteresis is a share of the window before, and only the
// ones near the tape's level count, so hiss does not make the tape faster.
//
// The first minute is looked at whole; after it, a stretch of 80 ms every
// 2.56 s: every block of a tape is longer than that, so each one is looked
// at, at a thirty-second of the reading on a long recording.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace Converter_ns {

struct RecordingSurveyOptions {
  double samplingRate;
};

struct SurveyResult {
  double tapeLevel = 0.0;         // half the swing, full scale 1; 0 when the recording is silent
  double shortestHalfWave = 0.0;  // samples; 0 when no half-wave was found
};

class RecordingSurvey {
 public:
  explicit RecordingSurvey(RecordingSurveyOptions const& options);

  // The frames the survey looks at next, from `first` to before `end`.
  struct Stretch {
    std::uint64_t first;
    std::uint64_t end;
  };
  // Skips the frames it does not look at, up to the next stretch it does,
  // and gives that stretch. The samples passed to Receive from here on
  // start at its first frame.
  Stretch NextStretch();
  // The next samples of the current stretch.
  void Receive(std::span<float const> samples);
  SurveyResult Finish() const;

  // The low-pass corner for a surveyed recording: a little above the
  // fundamental of its shortest half-waves, within sensible limits.
  static double LowPassCornerFor(SurveyResult const& survey, double samplingRate);

 private:
  static constexpr int levelBins = 240;  // of levelBinDb, down from full scale
  static constexpr double levelBinDb = 0.5;
  static constexpr int lengthBins = 256;  // half-wave lengths in samples
  static constexpr int peakClasses = 48;  // three decibels each
  // Every window of the first minute is looked at; then the first
  // stretchWindows of every stretchEvery. The first window of such a
  // stretch only sets the level that the next one's half-waves are
  // measured from.
  static constexpr std::uint64_t wholeWindows = 12000;
  static constexpr std::uint64_t stretchWindows = 16;
  static constexpr std::uint64_t stretchEvery = 32 * stretchWindows;
  static bool Looked(std::uint64_t window) { return window < wholeWindows || window % stretchEvery < stretchWindows; }
  static bool Measured(std::uint64_t window) {
    return window < wholeWindows || (Looked(window) && window % stretchEvery != 0);
  }
  static double HalfWaveWeight(std::uint64_t window) {
    return window < wholeWindows ? 1.0 : static_cast<double>(stretchEvery) / (stretchWindows - 1);
  }

  void MeasureHalfWaves(std::span<float const> part);
  void EndWindow();
  void EndHalfWave();
  static int LevelBin(double level);
  static int PeakClass(double peak);

  int windowSamples;
  double loudestWindows;  // windows in a tenth of a second
  int inWindow = 0;
  std::uint64_t windows = 0;
  double windowHighest = -std::numeric_limits<double>::infinity();
  double windowLowest = std::numeric_limits<double>::infinity();
  double centre = 0.0;  // of the window before
  double hysteresis = 0.0;
  int polarity = 0;
  bool fromCrossing = false;  // the current half-wave began where the signal crossed over
  std::int64_t halfWaveLength = 0;
  double halfWavePeak = 0.0;
  std::array<std::uint64_t, levelBins> windowLevels{};
  // How many half-waves the recording holds, by peak class and length: one
  // measured in a stretch stands for those in the windows not looked at.
  std::array<std::array<double, lengthBins>, peakClasses> halfWaves{};
};

}  // namespace Converter_ns
