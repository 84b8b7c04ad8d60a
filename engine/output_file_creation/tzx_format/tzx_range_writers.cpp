// The writers that turn a range of coloured pulses into one block. Every
// check is made before the block's first byte is written, so a refused
// range leaves the file as it was.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "colour_basics/pulse_colours.h"
#include "output_file_creation/tzx_format/tzx_file_creator.h"
#include "output_file_creation/tzx_format/tzx_file_creator_impl.h"
#include "output_file_creation/tzx_format/tzx_format_errors.h"
#include "specific_computers/spectrum_data_pulses_analyser.h"

namespace OutputFileCreation_ns::TZXFormat_ns {

namespace {

using namespace Private_ns;
using SpecificComputers_ns::Endianness;
using SpecificComputers_ns::SpectrumDataPulsesAnalyser;
using TapeInformation_ns::PulseIterRange;

constexpr long long LargestU16 = 65535;
constexpr long long LargestPulseSequence = 255;

std::uint16_t CheckedPulseTStates(long long tStates, char const* pulse) {
  if (tStates > LargestU16) PulseTooLongForBlockNR(pulse, tStates);
  return static_cast<std::uint16_t>(tStates);
}

// Sample counts to T-states, each rounding difference carried into the
// next pulse so that the differences do not add up.
std::vector<long long> TStatesWithCarriedRounding(PulseIterRange const& range, double factor) {
  std::vector<long long> tStates;
  tStates.reserve(static_cast<std::size_t>(range.second - range.first));
  double carry = 0.0;
  for (auto pulse = range.first; pulse != range.second; ++pulse) {
    double const exact = static_cast<double>(*pulse) * factor + carry;
    tStates.push_back(std::llround(exact));
    carry = exact - static_cast<double>(tStates.back());
  }
  return tStates;
}

// The carrier tone of a turbo block: its mean pulse, and the seconds that
// writing every pulse with that mean gains or loses.
struct CarrierTone {
  std::uint16_t pulseTStates = 0;
  double carriedSeconds = 0.0;
};

CarrierTone MeasureCarrierTone(PulsesAnalysis_ns::MeanValuesFinder const& meanValuesFinder,
                               PulsesAnalysis_ns::TimeQuerier const& timeQuerier, PulseIterRange const& tone,
                               int samplingRate) {
  double const factor = TZXFormatSamplingRateFactor(samplingRate);
  long long const pulses = TapeInformation_ns::LengthOfPulseIterRange(tone);
  double const samples = static_cast<double>(timeQuerier.DurationInSamples(tone));
  double const mean = meanValuesFinder.FindMeanPulseLength(tone);  // 0 without a tone
  std::uint16_t const tStates = CheckedPulseTStates(std::llround(factor * mean), "The mean carrier tone pulse");
  return {tStates, (samples - static_cast<double>(pulses) * tStates / factor) / samplingRate};
}

// The two sync pulses of a turbo block, and the seconds their rounding
// gains or loses.
struct SyncPulses {
  std::uint16_t first = 0, second = 0;
  double carriedSeconds = 0.0;
};

SyncPulses MeasureSyncPulses(PulsesAnalysis_ns::TimeQuerier const& timeQuerier,
                             TapeInformation_ns::PulseConstIter first) {
  double const firstSeconds = timeQuerier.DurationOfPulse(first);
  double const secondSeconds = timeQuerier.DurationOfPulse(first + 1);
  SyncPulses sync;
  sync.first = CheckedPulseTStates(std::llround(firstSeconds * TStatesPerSecond), "The first synchronisation pulse");
  sync.second = CheckedPulseTStates(std::llround(secondSeconds * TStatesPerSecond), "The second synchronisation pulse");
  sync.carriedSeconds = firstSeconds + secondSeconds - (sync.first + sync.second) / TStatesPerSecond;
  return sync;
}

// The data part of blocks 0x11 and 0x14, taken from the analysed range.
PureDataValues PureDataValuesOf(SpectrumDataPulsesAnalyser&& data) {
  PureDataValues values{.fileBytes = {},
                        .bitsInLastByte = static_cast<std::int8_t>(data.BitsInLastByte()),
                        .zeroMeanTStates = static_cast<std::uint16_t>(data.ShortWaveMeans().PulseTStatesRounded()),
                        .oneMeanTStates = static_cast<std::uint16_t>(data.LongWaveMeans().PulseTStatesRounded()),
                        .milliseconds = data.GapInMilliseconds()};
  values.fileBytes = std::move(data).FileBytes();
  return values;
}

}  // namespace

void TZXFileCreator::WriteGap(PulseIterRange const& range) const {
  long long const pulses = TapeInformation_ns::LengthOfPulseIterRange(range);
  if (impl->pulseFinder.FindQuantityOfARunningColourOfPulse(range, PulseColour_ns::GapColour) < pulses) {
    NotAllGapColouredNR();
  }
  // Whole seconds, as the gap is a pause between blocks.
  long long const milliseconds = std::llround(impl->timeQuerier.Duration(range)) * 1000;
  if (milliseconds == 0) GapOfSize0NR();
  if (milliseconds > LargestU16) GapTooLongNR();
  impl->tZXFormat.WriteChunk0x20(static_cast<unsigned short>(milliseconds));
}

void TZXFileCreator::WritePureTone(PulseIterRange const& range) const {
  long long const pulses = TapeInformation_ns::LengthOfPulseIterRange(range);
  if (pulses > LargestU16) TooManyPureTonePulsesNR();
  if (impl->pulseFinder.FindQuantityOfARunningColourOfPulse(range, PulseColour_ns::CarrierToneColour) < pulses) {
    NotAllCarrierToneColouredNR();
  }
  double const meanPulse = impl->meanValuesFinder.FindMeanPulseLength(range);
  long long const tStates = std::llround(impl->SamplingRateFactor() * meanPulse);
  impl->tZXFormat.WriteChunk0x12(CheckedPulseTStates(tStates, "The pure tone pulse"),
                                 static_cast<unsigned short>(pulses));
}

void TZXFileCreator::WriteSequenceOfPulses(PulseIterRange const& range) const {
  long long const pulses = TapeInformation_ns::LengthOfPulseIterRange(range);
  if (pulses > LargestPulseSequence) TooManyPulsesInSequenceNR();
  if (impl->pulseFinder.FindQuantityOfARunningColourOfPulse(range, PulseColour_ns::SequenceOfPulsesColour) < pulses) {
    NotAllSequenceOfPulsesColouredNR();
  }
  std::vector<unsigned short> sequence;
  for (long long const tStates : TStatesWithCarriedRounding(range, impl->SamplingRateFactor())) {
    if (tStates > LargestU16) PulseTooLongForChunk13NR();
    sequence.push_back(static_cast<unsigned short>(tStates));
  }
  impl->tZXFormat.WriteChunk0x13(sequence);
}

void TZXFileCreator::WriteBigEndianPureData(PulseIterRange const& range) const {
  impl->WritePureData(range, Endianness::BigEndian);
}

void TZXFileCreator::WriteLittleEndianPureData(PulseIterRange const& range) const {
  impl->WritePureData(range, Endianness::LittleEndian);
}

void TZXFileCreator::Impl::WritePureData(PulseIterRange const& range, Endianness endianness) const {
  SpectrumDataPulsesAnalyser data(tapeInformation, host, range, endianness, 0.0);
  tZXFormat.WriteChunk0x14(TZXBlock0x14Param(PureDataValuesOf(std::move(data))));
}

void TZXFileCreator::WriteBlock11(PulseIterRange const& range) const {
  auto const& finder = impl->pulseFinder;
  long long const tonePulses = finder.FindQuantityOfARunningColourOfPulse(range, PulseColour_ns::CarrierToneColour);
  if (tonePulses > LargestU16) TooManyCarrierTonePulsesNR();
  PulseIterRange const tone{range.first, range.first + tonePulses};
  PulseIterRange const afterTone{tone.second, range.second};
  if (finder.FindQuantityOfARunningColourOfPulse(afterTone, PulseColour_ns::DataStartMarkColour) != 2) {
    NotTwoSynchronisationPulsesNR();
  }
  CarrierTone const carrier =
      MeasureCarrierTone(impl->meanValuesFinder, impl->timeQuerier, tone, impl->tapeInformation.SamplingRate());
  SyncPulses const sync = MeasureSyncPulses(impl->timeQuerier, tone.second);
  SpectrumDataPulsesAnalyser data(impl->tapeInformation, impl->host, {tone.second + 2, range.second},
                                  Endianness::BigEndian, carrier.carriedSeconds + sync.carriedSeconds);
  CarrierToneAndSyncValues const toneAndSync{.lengthOfCarrierToneInPulses = static_cast<std::uint16_t>(tonePulses),
                                             .meanCarrierTonePulseTStates = carrier.pulseTStates,
                                             .meanSyncPulseTStates1 = sync.first,
                                             .meanSyncPulseTStates2 = sync.second};
  impl->tZXFormat.WriteChunk0x11(TZXBlock0x11Param(PureDataValuesOf(std::move(data)), toneAndSync));
}

}  // namespace OutputFileCreation_ns::TZXFormat_ns
