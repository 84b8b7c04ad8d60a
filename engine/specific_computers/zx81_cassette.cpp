#include "specific_computers/zx81_cassette.h"

#include "colour_basics/pulse_colours.h"
#include "pulses_analysis/wave_querier.h"
#include "specific_computers/decoder_messages.h"
#include "specific_computers/wave_cursor.h"

namespace SpecificComputers_ns {

using namespace PulseColour_ns;

namespace {

// A short wave lasts 300 microseconds: SR / 3333.33... samples.
constexpr double ShortWavesPerSecond = 3333.3333333333;
constexpr long long WavesOf0Bit = 4;
constexpr long long WavesOf1Bit = 9;

}  // namespace

struct ZX81Cassette::State {
  TapeInformation_ns::TapeInformation const& tape;
  TapeInformation_ns::PulseIterRange range;
  PulsesAnalysis_ns::WaveQuerier waveQuerier;
  Private_ns::WaveCursor cursor;
  Private_ns::DecodedRuns runs;
  DecodedBytes bytes{BitOrder::Bit7First};
  BitColour colour = Bit7Colour;

  State(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
        TapeInformation_ns::PulseIterRange const& range)
      : tape(tape), range(range), waveQuerier(tape), cursor(range), runs(tape, host, range) {}

  bool AreShort(long long waves) const {
    return cursor.NextWavesAre(waves, [this](std::int64_t w) { return waveQuerier.IsWaveShort(w); });
  }
  bool AreAGap(long long waves) const { return waveQuerier.IsTimeDurationAZX81Gap(cursor.NextWaves(waves)); }
  void Take(Colour taken, long long waves) {
    runs.Add(taken, waves);
    cursor.Advance(waves);
  }

  void Decode();
  bool Bit();
  bool Gap();
};

void ZX81Cassette::State::Decode() {
  TapeInformation_ns::CheckRangeIsAnEvenQuantityAndNotZero(range);
  waveQuerier.SetMeanShortAndLongWaveSpans(tape.SamplingRate() / ShortWavesPerSecond, 0.0);
  while (!cursor.AtEnd()) {
    if (!(Bit() && Gap())) cursor.MoveToEnd();
  }
}

// The colour is not restarted at byte boundaries: it follows the bits of
// the whole range.
bool ZX81Cassette::State::Bit() {
  if (cursor.Remaining() < WavesOf0Bit) return false;
  long long waves = WavesOf1Bit;
  if (cursor.Remaining() < WavesOf1Bit || !AreShort(WavesOf1Bit)) {
    if (!AreShort(WavesOf0Bit)) Private_ns::DataBitUnreadableNR();
    waves = WavesOf0Bit;
  }
  bytes.AddBit(waves == WavesOf1Bit);
  Take(colour, waves);
  colour = NextColour7To0(colour);
  return true;
}

// One wave, or two together, lasting 1.3 ms within 1/6.5.
bool ZX81Cassette::State::Gap() {
  if (cursor.Remaining() < 1) return false;
  if (AreAGap(1)) {
    Take(GapColour, 1);
    return true;
  }
  if (cursor.Remaining() < 2) return false;
  if (!AreAGap(2)) Private_ns::GapUnreadableNR();
  Take(GapColour, 2);
  return true;
}

ZX81Cassette::ZX81Cassette(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                           TapeInformation_ns::PulseIterRange const& range)
    : state(std::make_unique<State>(tape, host, range)) {
  state->Decode();
}
ZX81Cassette::~ZX81Cassette() = default;
void ZX81Cassette::SendColours() { state->runs.Send(); }
DecodedBytes const& ZX81Cassette::Bytes() const noexcept { return state->bytes; }
ZX81Cassette::ZX81Cassette(ZX81Cassette&&) noexcept = default;
ZX81Cassette& ZX81Cassette::operator=(ZX81Cassette&&) noexcept = default;

}  // namespace SpecificComputers_ns
