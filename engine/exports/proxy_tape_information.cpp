// Proxy methods of the tape opening and time query families.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"
#include "tape_information/time_querier.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

TapeInformation_ns::TapeInformation const& Tape() { return AccessEngineObjects().tapeInformation; }

}  // namespace

FileOpeningResult MainProgramProxy::TapeInformationProcessFileOpening(const char* path) noexcept {
  FileOpeningResult result{NoFile, nullptr};
  AccessEngineObjects().foundBlocks.Clear();  // their points belong to the tape being replaced
  result.errorMessage = MessageFrom([&] { result.fileKind = Tape().ProcessFileOpening(path); });
  if (result.errorMessage != nullptr) result.fileKind = NoFile;
  return result;
}

bool MainProgramProxy::TimeQuerierCheckTimeIsInRange(double seconds) const noexcept {
  return PulsesAnalysis_ns::TimeQuerier(Tape()).CheckTimeIsInRange(seconds);
}

std::int64_t MainProgramProxy::TimeQuerierFindPointAtTime(double seconds) const noexcept {
  return PulsesAnalysis_ns::TimeQuerier(Tape()).FindPointAtTime(seconds);
}

std::int64_t MainProgramProxy::TimeQuerierFindPointAtSample(std::int64_t sample) const noexcept {
  return PulsesAnalysis_ns::TimeQuerier(Tape()).FindPointAtSample(sample);
}

double MainProgramProxy::TimeQuerierDurationBeforePoint(std::int64_t point) const noexcept {
  return PulsesAnalysis_ns::TimeQuerier(Tape()).DurationBeforePoint(point);
}

SecondsAndSamples MainProgramProxy::TimeQuerierDurationInSecondsAndSamples(::PulseRange const& range) const noexcept {
  auto const& tape = Tape();
  auto const duration = PulsesAnalysis_ns::TimeQuerier(tape).DurationInSecondsAndSamples(
      TapeInformation_ns::MakeIterRangeFromIndexes(tape, TapeInformation_ns::PulseRange(range)));
  return SecondsAndSamples{duration.seconds, duration.samples};
}

}  // namespace ExportsFromMP_ns::Private_ns
