// Phase shift removal: the per-sample arithmetic, where half-waves are cut,
// and the progress reports.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "output_file_creation/phase_shift/phase_shift_remover.h"
#include "sound_devices/wave_sound.h"
#include "tape_generator.h"
#include "wav_writer.h"

namespace {

using SoundDevices_ns::PhaseShiftSize;
using SoundDevices_ns::SampleDirectionFallingValue;
using SoundDevices_ns::SampleDirectionRisingValue;
using SoundDevices_ns::Private_ns::SampleShifter;
using SoundDevices_ns::Private_ns::SampleTypeTraits;
using WaveFile = SoundDevicesConcrete_ns::WaveSound<SoundDevicesConcrete_ns::NoRestrictionOfSampleSize,
                                                    SoundDevicesConcrete_ns::DoNotRemoveSlack>;

SampleTypeTraits const eightBit{8, -128, 127};

struct ShiftCase {
  int sample;
  bool rising;
  PhaseShiftSize size;
  int expected;
};

TEST(SampleShifter, GivesTheWorkedValues) {
  std::vector<ShiftCase> const cases{
      {0, true, PhaseShiftSize::MinusNinetyDegrees, -127},
      {0, false, PhaseShiftSize::MinusNinetyDegrees, 127},
      {127, true, PhaseShiftSize::MinusNinetyDegrees, 0},
      {127, false, PhaseShiftSize::MinusNinetyDegrees, 0},
      {100, true, PhaseShiftSize::MinusNinetyDegrees, -78},
      {100, false, PhaseShiftSize::MinusNinetyDegrees, 78},
      {-100, true, PhaseShiftSize::MinusNinetyDegrees, -78},
      // The format's minimum is one below -127: taken as a ratio of -1.
      {-128, true, PhaseShiftSize::MinusNinetyDegrees, 0},
      {0, true, PhaseShiftSize::MinusTwoHundredSeventyDegrees, 127},
      {0, false, PhaseShiftSize::MinusTwoHundredSeventyDegrees, -127},
  };
  for (auto const& c : cases) {
    int const result = c.rising ? SampleShifter(eightBit, c.size, c.sample, SampleDirectionRisingValue{}).Result()
                                : SampleShifter(eightBit, c.size, c.sample, SampleDirectionFallingValue{}).Result();
    EXPECT_EQ(result, c.expected) << c.sample << (c.rising ? " rising" : " falling") << " size "
                                  << static_cast<int>(c.size);
  }
  EXPECT_EQ(SampleShifter(eightBit, PhaseShiftSize::MinusNinetyDegrees, 0, SampleDirectionRisingValue{})
                .PhaseShiftInRadians(),
            -1.570796326794895);
}

int progressCalls = 0;
void CountProgress() { ++progressCalls; }

// Writes 8-bit samples as a WAV file, removes the phase shift into a copy,
// and returns the copy's samples.
std::vector<int> Rewritten(std::vector<int> const& samples) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  TapeGenerator_ns::Bytes data;
  for (int sample : samples) data.push_back(static_cast<std::uint8_t>(sample + 128));
  TestSupport_ns::WavLayout const layout{44100, 1, 8, false, false};
  TapeGenerator_ns::WriteFile(folder.File("in.wav"), TestSupport_ns::RiffWave({TestSupport_ns::FormatChunk(layout),
                                                                               TestSupport_ns::Chunk("data", data)}));
  WaveFile wave;
  wave.Open(folder.File("in.wav"));
  wave.OpenOutputFile(folder.File("out.wav"));
  wave.CopyHeaderToOutputFile();
  progressCalls = 0;
  OutputFileCreation_ns::PhaseShift_ns::PhaseShiftRemover(wave, PhaseShiftSize::MinusNinetyDegrees, CountProgress);
  wave.WriteEndOfFileSlack();
  EXPECT_FALSE(wave.CloseOutputFile());
  auto const out = TapeGenerator_ns::ReadFile(folder.File("out.wav"));
  std::vector<int> values;
  // After the 44-byte head; a pad byte may follow an odd number of samples.
  for (std::size_t i = 44; i < 44 + samples.size() && i < out.size(); ++i)
    values.push_back(static_cast<int>(out[i]) - 128);
  return values;
}

TEST(PhaseShiftRemover, MovesAFullScaleSineBackAQuarterPeriod) {
  std::vector<int> sine;
  for (int n = 0; n < 80; ++n)
    sine.push_back(static_cast<int>(std::lround(127.0 * std::sin(2.0 * std::numbers::pi * n / 40.0))));
  auto const out = Rewritten(sine);
  ASSERT_EQ(out.size(), sine.size());
  EXPECT_EQ(out[40], -127);  // 0 on a rising slope
  EXPECT_EQ(out[20], 127);   // 0 on a falling slope
  EXPECT_EQ(out[50], 0);     // the peak
  EXPECT_EQ(out[70], 0);     // the trough
}

TEST(PhaseShiftRemover, SplitsFlatRunsAndKeepsShelves) {
  // Samples at 100 are written as -78 while rising and 78 while falling.
  struct Case {
    char const* name;
    std::vector<int> in;
    std::vector<int> out;
  };
  std::vector<Case> const cases{
      {"flatPeakOfThree", {-100, 0, 100, 100, 100, 0, -100}, {78, -127, -78, -78, 78, 127, 78}},
      {"flatPeakOfTwo", {-100, 0, 100, 100, 0, -100}, {78, -127, -78, 78, 127, 78}},
      {"shelfInAFall", {100, 0, 0, -100, 0, 100}, {78, 127, 127, 78, -127, -78}},
      {"endsRising", {0, -100, 0, 100}, {127, 78, -127, -78}},
  };
  for (auto const& c : cases) EXPECT_EQ(Rewritten(c.in), c.out) << c.name;
}

TEST(PhaseShiftRemover, RippleOnASlopeDoesNotSplitItsHalfWave) {
  // A full swing sets the hysteresis; the bump of 4 on the next fall is
  // ripple, so the fall is written as one falling half-wave (the 24 as 125,
  // not as -125, which would split the half-wave and flip its sign).
  std::vector<int> const in{-100, 0, 100, 60, 20, 24, -20, -60, -100, 0, 100};
  std::vector<int> const out{78, -127, -78, 112, 125, 125, 125, 112, 78, -127, -78};
  EXPECT_EQ(Rewritten(in), out);
}

TEST(PhaseShiftRemover, ReportsEachWholePercentOnce) {
  std::vector<int> samples;
  for (int n = 0; n < 4410; ++n) samples.push_back((n / 20) % 2 == 0 ? 60 + n % 20 : -60 - n % 20);
  EXPECT_EQ(Rewritten(samples).size(), 4410u);
  EXPECT_EQ(progressCalls, 100);
}

}  // namespace
