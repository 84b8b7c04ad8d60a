#include "specific_computers/spectrum_cassette.h"

#include <stdexcept>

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
  void AscertainAWaveCanBeRead(long long wavelength) const {
    if (CanAShortWaveBeIdentified(wavelength) || CanALongWaveBeIdentified(wavelength)) return;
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

  void Colour(PulseColour_ns::BitColour initial, PulseColour_ns::SingleWaveEncodingColourer::NextColourFunction next);
};

void SpectrumCassette::State::Colour(PulseColour_ns::BitColour initial,
                                     PulseColour_ns::SingleWaveEncodingColourer::NextColourFunction next) {
  auto const means = meanFinder.FindMeanBinaryWavelengths(range, PulsesAnalysis_ns::ShouldFillChart::no,
                                                          PulsesAnalysis_ns::ShouldSetBaudRate::no);
  waveQuerier.SetMeanShortAndLongWaveSpans(means.ShortWave().Samples(), means.LongWave().Samples());
  Private_ns::WaveCursor cursor(range);
  Private_ns::DecodedRuns runs(tape, host, range);
  runs.Reserve(static_cast<unsigned long long>(cursor.Remaining()));
  Private_ns::WaveIdentifier const identifier(waveQuerier);
  PulseColour_ns::SingleWaveEncodingColourer colourer(initial, next);
  for (; cursor.Remaining() > 0; cursor.Advance(1)) {
    identifier.AscertainAWaveCanBeRead(cursor.Wave());
    runs.Add(colourer.CurrentColour(), 1);
    colourer.ChangeCurrentColour();
  }
  runs.Send();
}

SpectrumCassette::SpectrumCassette(TapeInformation_ns::TapeInformation const& tape,
                                   HostInterface_ns::HostInterface& host,
                                   TapeInformation_ns::PulseIterRange const& range)
    : state(std::make_unique<State>(State{tape, host, range, PulsesAnalysis_ns::MeanValuesFinder(tape, host),
                                          PulsesAnalysis_ns::WaveQuerier(tape)})) {}
SpectrumCassette::~SpectrumCassette() = default;
SpectrumCassette::SpectrumCassette(SpectrumCassette&&) noexcept = default;
SpectrumCassette& SpectrumCassette::operator=(SpectrumCassette&&) noexcept = default;

void SpectrumCassette::CouplePulses7To0() const {
  state->Colour(PulseColour_ns::Bit7Colour, &PulseColour_ns::NextColour7To0);
}

void SpectrumCassette::CouplePulses0To7() const {
  state->Colour(PulseColour_ns::Bit0Colour, &PulseColour_ns::NextColour0To7);
}

}  // namespace SpecificComputers_ns
