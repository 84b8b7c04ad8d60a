// A first pass over the recording, before it is converted: how loud the
// tape's signal is, so that a stretch far below it counts as silence from
// the first sample on; and how short its fastest half-waves are, so that
// the low-pass corner can be set above them.
//
// The tape's level is the quietest swing of its loudest tenth of a second
// (in windows of a few milliseconds): clicks are too short to set it, and
// long silences, however many, do not lower it. Half-waves are measured by
// a trigger whose hysteresis is a share of the window before (after the
// first minute in every eighth window only), and only the ones near the
// tape's level count, so hiss does not make the tape faster.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace Converter_ns {

struct RecordingSurveyOptions {
  double samplingRate;
  // Where this survey starts, for the later part of a recording surveyed
  // in two: a frame that LaterPartStart gave.
  std::uint64_t firstFrame = 0;
};

struct SurveyResult {
  double tapeLevel = 0.0;         // half the swing, full scale 1; 0 when the recording is silent
  double shortestHalfWave = 0.0;  // samples; 0 when no half-wave was found
};

class RecordingSurvey {
 public:
  explicit RecordingSurvey(RecordingSurveyOptions const& options);

  void Receive(std::span<float const> samples);
  SurveyResult Finish() const;

  // A recording can be surveyed in two parts at once: the earlier from its
  // start to this frame, the later from here to the end, then merged. The
  // frame starts a window that measures no half-waves and precedes one
  // that does, so the two parts count exactly what one pass would. 0 when
  // the recording is too short to split.
  std::uint64_t LaterPartStart(std::uint64_t frames) const;
  // Adds the counts of the part after this one (this one ended at its start).
  void Merge(RecordingSurvey const& later);

  // The low-pass corner for a surveyed recording: a little above the
  // fundamental of its shortest half-waves, within sensible limits.
  static double LowPassCornerFor(SurveyResult const& survey, double samplingRate);

 private:
  static constexpr int levelBins = 240;  // of levelBinDb, down from full scale
  static constexpr double levelBinDb = 0.5;
  static constexpr int lengthBins = 256;  // half-wave lengths in samples
  static constexpr int peakClasses = 48;  // three decibels each
  // Half-waves are measured in every window of the first minute, and then
  // in one window of eight: enough to know the shortest, at a fraction of
  // the work on a long recording.
  static constexpr std::uint64_t fullyMeasuredWindows = 12000;
  static constexpr std::uint64_t measuredWindowEvery = 8;
  static bool Measured(std::uint64_t window) {
    return window < fullyMeasuredWindows || window % measuredWindowEvery == 0;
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
  std::int64_t halfWaveLength = 0;
  double halfWavePeak = 0.0;
  std::array<std::uint64_t, levelBins> windowLevels{};
  std::array<std::array<std::uint32_t, lengthBins>, peakClasses> halfWaves{};
};

}  // namespace Converter_ns
