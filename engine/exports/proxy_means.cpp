// Proxy methods of the wave statistics family: a MeanValuesFinder made for
// the call; the result record carries the message, and is all zero with it.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"
#include "pulses_analysis/mean_values_finder.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

using PulsesAnalysis_ns::MeanValuesFinder;

template <class Record, class Search>
Record MeanValuesRecord(MainProgramProxy& proxy, ::PulseRange const& range, Search search) noexcept {
  Record record{};
  char const* message = proxy.MessageFrom([&] {
    EngineObjects& objects = AccessEngineObjects();
    auto const& tape = objects.tapeInformation;
    MeanValuesFinder const finder(tape, objects.importsHandlerForMP);
    record =
        search(finder, TapeInformation_ns::MakeCheckedIterRangeFromIndexes(tape, TapeInformation_ns::PulseRange(range)))
            .ToRecord();
  });
  if (message != nullptr) {
    record = Record{};
    record.errorMessage = message;
  }
  return record;
}

}  // namespace

MeanUnaryWavelengthResult MainProgramProxy::MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(
    ::PulseRange const& range) noexcept {
  return MeanValuesRecord<MeanUnaryWavelengthResult>(
      *this, range, [](MeanValuesFinder const& finder, auto const& pulses) {
        return finder.FindMeanUnaryWavelengthAndFillAnalysisChart(pulses);
      });
}

MeanBinaryWavelengthsResult MainProgramProxy::MeanValuesFinderFindMeanBinaryWavelengths(
    ::PulseRange const& range) noexcept {
  return MeanValuesRecord<MeanBinaryWavelengthsResult>(
      *this, range, [](MeanValuesFinder const& finder, auto const& pulses) {
        return finder.FindMeanBinaryWavelengths(pulses, PulsesAnalysis_ns::ShouldFillChart::yes,
                                                PulsesAnalysis_ns::ShouldSetBaudRate::yes);
      });
}

MeanTernaryWavelengthsResult MainProgramProxy::MeanValuesFinderFindMeanTernaryWavelengths(
    ::PulseRange const& range) noexcept {
  return MeanValuesRecord<MeanTernaryWavelengthsResult>(
      *this, range, [](MeanValuesFinder const& finder, auto const& pulses) {
        return finder.FindMeanTernaryWavelengths(pulses, PulsesAnalysis_ns::ShouldFillChart::yes);
      });
}

}  // namespace ExportsFromMP_ns::Private_ns
