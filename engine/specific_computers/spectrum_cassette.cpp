#include "specific_computers/spectrum_cassette.h"

#include <stdexcept>
#include <utility>

#include "colour_basics/single_wave_encoding_colourer.h"
#include "pulses_analysis/mean_values_finder.h"
#include "pulses_analysis/wave_querier.h"
#include "specific_computers/decoder_messages.h"
#include "specific_computers/wave_cursor.h"

namespace SpecificComputers_ns {

namespace Private_ns {

// A wave must be short or long (short is tried first) to be read.
class WaveIdentifier {
 public:
  explicit WaveIdentifier(PulsesAnalysis_ns::WaveQuerier const& querier) noexcept : querier(querier) {}
  bool CanAShortWaveBeIdentified(long long wavelength) const noexcept { return querier.IsWaveShort(wavelength); }
  bool CanALongWaveBeIdentified(long long wavelength) const noexcept { return querier.IsWaveLong(wavelength); }
  // The bit a wave carries: short is 0, long is 1.
  bool ReadBit(long long wavelength) const {
    if (CanAShortWaveBeIdentified(wavelength)) return false;
    if (CanALongWaveBeIdentified(wavelength)) return true;
    DataBitUnreadableNR();
  }

 private:
  PulsesAnalysis_ns::WaveQuerier const& querier;
};

}  // namespace Private_ns

struct SpectrumCassette::State {
  TapeInformation_ns::TapeInformation const& tape;
  HostInterface_ns::HostInterface& host;
  TapeInformation_ns::PulseIterRange range;
  PulsesAnalysis_ns::MeanValuesFinder meanFinder;
  PulsesAnalysis_ns::WaveQuerier waveQuerier;
  Private_ns::DecodedRuns runs{tape, host, range};
  DecodedBytes bytes{BitOrder::Bit7First};
  PulsesAnalysis_ns::MeanBinaryWavelengths means;

  State(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
        TapeInformation_ns::PulseIterRange const& range)
      : tape(tape), host(host), range(range), meanFinder(tape, host), waveQuerier(tape) {}

  void Decode(BitOrder order);
};

void SpectrumCassette::State::Decode(BitOrder order) {
  bool const bit7First = order == BitOrder::Bit7First;
  PulseColour_ns::SingleWaveEncodingColourer colourer(
      bit7First ? PulseColour_ns::Bit7Colour : PulseColour_ns::Bit0Colour,
      bit7First ? &PulseColour_ns::NextColour7To0 : &PulseColour_ns::NextColour0To7);
  means = meanFinder.FindMeanBinaryWavelengths(range, PulsesAnalysis_ns::ShouldFillChart::no,
                                               PulsesAnalysis_ns::ShouldSetBaudRate::no);
  waveQuerier.SetMeanShortAndLongWaveSpans(means.ShortWave().Samples(), means.LongWave().Samples());
  Private_ns::WaveCursor cursor(range);
  Private_ns::DecodedRuns decodedRuns(tape, host, range);
  DecodedBytes decodedBytes(order);
  decodedRuns.Reserve(static_cast<unsigned long long>(cursor.Remaining()));
  decodedBytes.Reserve(static_cast<std::size_t>(cursor.Remaining()));
  Private_ns::WaveIdentifier const identifier(waveQuerier);
  for (; cursor.Remaining() > 0; cursor.Advance(1)) {
    decodedBytes.AddBit(identifier.ReadBit(cursor.Wave()));
    decodedRuns.Add(colourer.CurrentColour(), 1);
    colourer.ChangeCurrentColour();
  }
  runs = std::move(decodedRuns);
  bytes = std::move(decodedBytes);
}

SpectrumCassette::SpectrumCassette(TapeInformation_ns::TapeInformation const& tape,
                                   HostInterface_ns::HostInterface& host,
                                   TapeInformation_ns::PulseIterRange const& range)
    : state(std::make_unique<State>(tape, host, range)) {}
SpectrumCassette::~SpectrumCassette() = default;
SpectrumCassette::SpectrumCassette(SpectrumCassette&&) noexcept = default;
SpectrumCassette& SpectrumCassette::operator=(SpectrumCassette&&) noexcept = default;

void SpectrumCassette::Decode(BitOrder order) { state->Decode(order); }
void SpectrumCassette::SendColours() { state->runs.Send(); }
DecodedBytes const& SpectrumCassette::Bytes() const noexcept { return state->bytes; }
PulsesAnalysis_ns::MeanBinaryWavelengths const& SpectrumCassette::Means() const noexcept { return state->means; }

void SpectrumCassette::CouplePulses7To0() {
  Decode(BitOrder::Bit7First);
  SendColours();
}

void SpectrumCassette::CouplePulses0To7() {
  Decode(BitOrder::Bit0First);
  SendColours();
}

}  // namespace SpecificComputers_ns
