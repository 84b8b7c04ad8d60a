#include "specific_computers/commodore_cassette.h"

#include "colour_basics/pulse_colours.h"
#include "pulses_analysis/mean_values_finder.h"
#include "pulses_analysis/wave_querier.h"
#include "specific_computers/decoder_messages.h"
#include "specific_computers/wave_cursor.h"

namespace SpecificComputers_ns {

using namespace PulseColour_ns;

namespace {

enum class WaveClass { Short, Medium, Long };

struct WavePair {
  WaveClass first, second;
};

constexpr WavePair ByteStartMark{WaveClass::Long, WaveClass::Medium};
constexpr WavePair ZeroBit{WaveClass::Short, WaveClass::Medium};
constexpr WavePair OneBit{WaveClass::Medium, WaveClass::Short};

constexpr WavePair DataEndMarkOf(Computer computer) noexcept {
  return computer == Computer::Commodore64 ? WavePair{WaveClass::Long, WaveClass::Short} : OneBit;
}

}  // namespace

// Each step returns false when fewer than two waves are left, or after the
// end mark: decoding stops there and what came before is still coloured.
struct CommodoreCassette::State {
  TapeInformation_ns::TapeInformation const& tape;
  TapeInformation_ns::PulseIterRange range;
  PulsesAnalysis_ns::MeanValuesFinder meanFinder;
  PulsesAnalysis_ns::WaveQuerier waveQuerier;
  Computer computer;
  Private_ns::WaveCursor cursor;
  Private_ns::DecodedRuns runs;
  DecodedBytes bytes{BitOrder::Bit0First};
  PulsesAnalysis_ns::MeanTernaryWavelengths means;
  bool endMarkFound = false;
  long long endPoint;

  State(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
        TapeInformation_ns::PulseIterRange const& range, Computer computer)
      : tape(tape),
        range(range),
        meanFinder(tape, host),
        waveQuerier(tape),
        computer(computer),
        cursor(range),
        runs(tape, host, range),
        endPoint(TapeInformation_ns::MakeIndexFromIter(tape, range.first)) {}

  bool Is(WaveClass expected, long long offset) const {
    std::int64_t const wave = cursor.Wave(offset);
    switch (expected) {
      case WaveClass::Short: return waveQuerier.IsWaveShort(wave);
      case WaveClass::Medium: return waveQuerier.IsWaveMedium(wave);
      case WaveClass::Long: return waveQuerier.IsWaveLong(wave);
    }
    return false;
  }
  bool NextPairIs(WavePair pair) const { return Is(pair.first, 0) && Is(pair.second, 1); }
  void Take(Colour colour) {
    runs.Add(colour, 2);
    cursor.Advance(2);
  }
  void MarkEnd() noexcept { endPoint = TapeInformation_ns::MakeIndexFromIter(tape, cursor.PulsePosition()); }

  void Decode();
  bool Mark();
  bool DataBits(int& ones);
  bool Parity(int ones);
};

void CommodoreCassette::State::Decode() {
  means = meanFinder.FindMeanTernaryWavelengths(range, PulsesAnalysis_ns::ShouldFillChart::no);
  waveQuerier.SetMeanShortMediumAndLongWaveSpans(means.ShortWave().Samples(), means.MediumWave().Samples(),
                                                 means.LongWave().Samples());
  while (!cursor.AtEnd()) {
    int ones = 0;
    if (!(Mark() && DataBits(ones) && Parity(ones))) {
      cursor.MoveToEnd();
      break;
    }
    MarkEnd();
  }
}

bool CommodoreCassette::State::Mark() {
  if (cursor.Remaining() < 2) return false;
  if (NextPairIs(ByteStartMark)) {
    Take(StartBitColour);
    return true;
  }
  if (!NextPairIs(DataEndMarkOf(computer))) Private_ns::ByteStartOrDataEndMarkUnreadableNR();
  // The waves after the end mark keep their colours.
  runs.Add(DataEndMarkColour, 2);
  cursor.Advance(2);
  MarkEnd();
  endMarkFound = true;
  return false;
}

bool CommodoreCassette::State::DataBits(int& ones) {
  BitColour colour = Bit0Colour;
  for (int bit = 0; bit < 8; ++bit) {
    if (cursor.Remaining() < 2) return false;
    bool const one = !NextPairIs(ZeroBit);
    if (one) {
      if (!NextPairIs(OneBit)) Private_ns::DataBitUnreadableNR();
      ++ones;
    }
    bytes.AddBit(one);
    Take(colour);
    if (bit < 7) colour = NextColour0To7(colour);
  }
  return true;
}

// The parity bit makes the nine bits' 1s odd.
bool CommodoreCassette::State::Parity(int ones) {
  if (cursor.Remaining() < 2) return false;
  if (!NextPairIs(ones % 2 == 1 ? ZeroBit : OneBit)) Private_ns::ParityBitUnreadableNR();
  Take(ParityBitColour);
  return true;
}

CommodoreCassette::CommodoreCassette(TapeInformation_ns::TapeInformation const& tape,
                                     HostInterface_ns::HostInterface& host,
                                     TapeInformation_ns::PulseIterRange const& range, Computer computer)
    : state(std::make_unique<State>(tape, host, range, computer)) {
  state->Decode();
}
CommodoreCassette::~CommodoreCassette() = default;
void CommodoreCassette::SendColours() { state->runs.Send(); }
DecodedBytes const& CommodoreCassette::Bytes() const noexcept { return state->bytes; }
PulsesAnalysis_ns::MeanTernaryWavelengths const& CommodoreCassette::Means() const noexcept { return state->means; }
bool CommodoreCassette::EndMarkFound() const noexcept { return state->endMarkFound; }
long long CommodoreCassette::EndPoint() const noexcept { return state->endPoint; }
CommodoreCassette::CommodoreCassette(CommodoreCassette&&) noexcept = default;
CommodoreCassette& CommodoreCassette::operator=(CommodoreCassette&&) noexcept = default;

}  // namespace SpecificComputers_ns
