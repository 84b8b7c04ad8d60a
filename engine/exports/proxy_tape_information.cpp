// Proxy methods of the tape opening and time query families.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"
#include "tape_information/time_querier.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

TapeInformation_ns::TapeInformation const& Tape() { return AccessEngineObjects().tapeInformation; }

// These exports have no failure channel and the host checks their input
// first; what reaches them unchecked gets a harmless answer, never a crash:
// -1 for a time or sample outside the tape, nothing for a range or point
// outside it.
constexpr std::int64_t noPoint = -1;

template <class Find>
std::int64_t PointOrNoPoint(Find find) noexcept {
  try {
    return find();
  } catch (std::exception const&) {
    return noPoint;
  }
}

}  // namespace

FileOpeningResult MainProgramProxy::TapeInformationProcessFileOpening(const char* path) noexcept {
  FileOpeningResult result{NoFile, nullptr};
  AccessEngineObjects().foundBlocks.Clear();  // their points belong to the tape being replaced
  // No path at all is as invalid a name as an empty one.
  result.errorMessage = MessageFrom([&] { result.fileKind = Tape().ProcessFileOpening(path == nullptr ? "" : path); });
  if (result.errorMessage != nullptr) result.fileKind = NoFile;
  return result;
}

bool MainProgramProxy::TimeQuerierCheckTimeIsInRange(double seconds) const noexcept {
  return PulsesAnalysis_ns::TimeQuerier(Tape()).CheckTimeIsInRange(seconds);
}

std::int64_t MainProgramProxy::TimeQuerierFindPointAtTime(double seconds) const noexcept {
  return PointOrNoPoint([seconds] { return PulsesAnalysis_ns::TimeQuerier(Tape()).FindPointAtTime(seconds); });
}

std::int64_t MainProgramProxy::TimeQuerierFindPointAtSample(std::int64_t sample) const noexcept {
  return PointOrNoPoint([sample] { return PulsesAnalysis_ns::TimeQuerier(Tape()).FindPointAtSample(sample); });
}

double MainProgramProxy::TimeQuerierDurationBeforePoint(std::int64_t point) const noexcept {
  if (point < 0 || point > Tape().NumberOfPulses()) return 0.0;
  return PulsesAnalysis_ns::TimeQuerier(Tape()).DurationBeforePoint(point);
}

SecondsAndSamples MainProgramProxy::TimeQuerierDurationInSecondsAndSamples(::PulseRange const& range) const noexcept {
  auto const& tape = Tape();
  if (!TapeInformation_ns::RangeIsInsideTheTape(tape, TapeInformation_ns::PulseRange(range))) return {0.0, 0};
  auto const duration = PulsesAnalysis_ns::TimeQuerier(tape).DurationInSecondsAndSamples(
      TapeInformation_ns::MakeIterRangeFromIndexes(tape, TapeInformation_ns::PulseRange(range)));
  return SecondsAndSamples{duration.seconds, duration.samples};
}

}  // namespace ExportsFromMP_ns::Private_ns
