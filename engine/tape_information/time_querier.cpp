#include "tape_information/time_querier.h"

#include <numeric>
#include <stdexcept>

namespace PulsesAnalysis_ns {

namespace {

[[noreturn]] void TimeOutOfRangeNR() { throw std::out_of_range("Time requested out of range"); }

// The number of pulses from the start after which reached(sum) first holds.
template <class Reached>
long long CountPulsesUntil(TapeInformation_ns::TapeInformation const& tape, Reached reached) {
  auto const count = tape.Checkpoints().CountPulsesUntil({tape.DataStartIter(), tape.DataEndIter()}, reached);
  if (!count) TimeOutOfRangeNR();
  return *count;
}

}  // namespace

double TimeQuerier::SamplesToSeconds(std::int64_t samples) const noexcept {
  return static_cast<double>(samples) / static_cast<double>(tape.SamplingRate());
}

bool TimeQuerier::CheckTimeIsInRange(double seconds) const noexcept {
  return seconds >= 0.0 && seconds <= tape.TotalTime();
}

long long TimeQuerier::FindPointAtTime(double seconds) const {
  if (seconds < 0.0) TimeOutOfRangeNR();
  if (seconds == 0.0) return 0;
  return CountPulsesUntil(tape, [&](std::int64_t sum) { return SamplesToSeconds(sum) >= seconds; });
}

long long TimeQuerier::FindPointAtSample(long long sample) const {
  if (sample < 0) TimeOutOfRangeNR();
  if (sample == 0) return 0;
  return CountPulsesUntil(tape, [&](std::int64_t sum) { return sum >= sample; });
}

std::int64_t TimeQuerier::SamplesBefore(long long point) const noexcept {
  return tape.Checkpoints().SamplesBefore({tape.DataStartIter(), tape.DataEndIter()}, point);
}

std::int64_t TimeQuerier::SamplesBefore(TapeInformation_ns::PulseConstIter pulse) const noexcept {
  return SamplesBefore(TapeInformation_ns::MakeIndexFromIter(tape, pulse));
}

double TimeQuerier::DurationBeforePoint(long long point) const noexcept {
  return SamplesToSeconds(SamplesBefore(point));
}

DurationInSecondsAndSamplesResult TimeQuerier::DurationInSecondsAndSamples(
    TapeInformation_ns::PulseIterRange const& range) const noexcept {
  std::int64_t const samples = SamplesBefore(range.second) - SamplesBefore(range.first);
  return {SamplesToSeconds(samples), samples};
}

std::int64_t TimeQuerier::DurationInSamples(TapeInformation_ns::PulseIterRange const& range) const noexcept {
  return std::accumulate(range.first, range.second, std::int64_t{0});
}

double TimeQuerier::Duration(TapeInformation_ns::PulseIterRange const& range) const noexcept {
  return SamplesToSeconds(DurationInSamples(range));
}

double TimeQuerier::DurationOfPulse(TapeInformation_ns::PulseConstIter pulse) const noexcept {
  return SamplesToSeconds(*pulse);
}

}  // namespace PulsesAnalysis_ns
