// The converter on degraded recordings: every pulse must still be found,
// each edge close to where it was recorded.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>

#include "converter_fixture.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using Signal = std::vector<double>;
constexpr double rate = 44100.0;
constexpr std::size_t silence = 4410;

// The tape between two stretches of silence, as a recording starts and ends.
Signal Recording(std::vector<double> const& lengths) {
  Signal signal(silence, 0.0);
  auto const tape = TestSupport_ns::SquareWave(lengths, 0.5);
  signal.insert(signal.end(), tape.begin(), tape.end());
  signal.resize(signal.size() + silence, 0.0);
  return signal;
}

// Spectrum-like timings at 44.1 kHz: pilot, sync, and a byte pattern of
// 11-sample and 22-sample pulses, then a gap and more pilot; between 2.5
// and 16 ms of signal each block, repeated so the envelope settles.
constexpr std::size_t dataStart = 302, dataEnd = 1101;  // edge indexes of the first block's data

std::vector<double> TapeLengths() {
  std::vector<double> lengths;
  for (int block = 0; block < 3; ++block) {
    lengths.insert(lengths.end(), 300, 27.0);
    lengths.insert(lengths.end(), {8.0, 9.0});
    for (int bit = 0; bit < 400; ++bit) lengths.insert(lengths.end(), 2, (bit * 7) % 5 < 2 ? 22.0 : 11.0);
    lengths.push_back(900.0);
  }
  lengths.insert(lengths.end(), 50, 27.0);
  return lengths;
}

struct DegradationCase {
  char const* name;
  std::function<Signal(Signal const&)> degrade;
  double speed;          // the recording's speed against the lengths
  double edgeTolerance;  // samples an edge may move, against the speed-scaled edge
  int bits = 16;
  std::string filters = "-FL600 -FH4000";
  bool dataOnly = false;  // judge only the data pulses, not the pilot after a silence
};

std::vector<DegradationCase> DegradationCases() {
  using namespace TestSupport_ns;
  return {
      {"clean", [](Signal const& s) { return s; }, 1.0, 0.5},
      {"noise20dB", [](Signal const& s) { return WithWhiteNoise(s, 20.0); }, 1.0, 2.0},
      {"lowPass4k", [](Signal const& s) { return LowPassed(s, rate, 4000.0); }, 1.0, 1.0},
      {"faster3percent", [](Signal const& s) { return SpeedChanged(s, 1.03); }, 1.03, 1.5},
      {"slower3percent", [](Signal const& s) { return SpeedChanged(s, 0.97); }, 0.97, 1.5},
      // A 90-degree shift moves each edge onto a spike; a narrow low-pass
      // leaves too little of the spike to place the edge (the engine's
      // phase shift removal is for that), and the pilot after a silence
      // needs a few waves to settle.
      {"phase90", [](Signal const& s) { return PhaseShifted(s, 90.0); }, 1.0, 2.0, 16, "-FL100 -FH8000", true},
      {"eightBit", [](Signal const& s) { return s; }, 1.0, 0.5, 8},
      {"minus20dB", [](Signal const& s) { return LevelChanged(s, -20.0); }, 1.0, 0.5},
      {"minus20dBEightBit", [](Signal const& s) { return LevelChanged(s, -20.0); }, 1.0, 1.0, 8},
      {"hum50Hz", [](Signal const& s) { return WithHum(s, rate, 50.0, 0.3); }, 1.0, 1.0},
      {"levelDrift", [](Signal const& s) { return WithLevelDrift(s, rate, 0.5, 0.6); }, 1.0, 1.0},
  };
}

class DegradationTest : public ConverterFixture, public ::testing::WithParamInterface<DegradationCase> {};

TEST_P(DegradationTest, FindsEveryPulseNearItsEdge) {
  auto const lengths = TapeLengths();
  auto const& degradation = GetParam();
  TestSupport_ns::WavLayout layout;
  layout.bitsPerSample = degradation.bits;
  auto const csw = Convert(degradation.degrade(Recording(lengths)), layout, degradation.filters);

  // Edges inside the tape must be found one for one; the silences around
  // it may hold junk edges from noise or hum, which a decoder never sees.
  std::vector<double> recorded;
  double at = silence / degradation.speed;
  for (std::size_t i = 0; i + 1 < lengths.size(); ++i) recorded.push_back(at += lengths[i] / degradation.speed);
  if (degradation.dataOnly) {
    // The edges of one block's data: from the end of its sync to its gap.
    recorded.erase(recorded.begin() + dataEnd, recorded.end());
    recorded.erase(recorded.begin(), recorded.begin() + dataStart);
  }
  std::vector<double> found;
  double edge = 0.0;
  for (std::size_t i = 0; i + 1 < csw.pulses.size(); ++i) found.push_back(edge += csw.pulses[i]);

  // A constant delay of the filters does not count: it is measured at the
  // first edge of the tape.
  ASSERT_FALSE(found.empty());
  double const delay = *std::min_element(found.begin(), found.end(), [&](double a, double b) {
    return std::fabs(a - recorded.front()) < std::fabs(b - recorded.front());
  }) - recorded.front();
  // The filters' own delay is taken off every edge.
  if (!degradation.dataOnly) {
    EXPECT_LE(std::fabs(delay), 1.0);
  }
  double const margin = degradation.edgeTolerance + 1.0;
  auto const inside = [&](double time) {
    return time - delay > recorded.front() - margin && time - delay < recorded.back() + margin;
  };
  std::vector<double> foundInside;
  std::copy_if(found.begin(), found.end(), std::back_inserter(foundInside), inside);
  ASSERT_EQ(foundInside.size(), recorded.size());
  double worst = 0.0;
  std::size_t worstEdge = 0;
  for (std::size_t i = 0; i < recorded.size(); ++i)
    if (std::fabs(foundInside[i] - recorded[i] - delay) > worst) {
      worst = std::fabs(foundInside[i] - recorded[i] - delay);
      worstEdge = i;
    }
  EXPECT_LE(worst, degradation.edgeTolerance) << "at the end of pulse " << worstEdge;
}

INSTANTIATE_TEST_SUITE_P(Recordings, DegradationTest, ::testing::ValuesIn(DegradationCases()),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ConverterTest_ns
