#include "output_file_creation/phase_shift/phase_shift_remover.h"

#include <cmath>
#include <utility>

#include "streams/stream_convenience.h"

namespace OutputFileCreation_ns::PhaseShift_ns {

using SoundDevices_ns::SampleDirectionFallingValue;
using SoundDevices_ns::SampleDirectionRisingValue;

namespace Private_ns {

long long HalfTheLengthRoundedUp(long long length) noexcept { return std::llround(0.5 * static_cast<double>(length)); }

template <>
void WritePhaseShiftedSample<SampleDirectionRisingValue>(int sample, SoundDevices_ns::PhaseShiftSize size,
                                                         SoundDevices_ns::SamplesFromFileAndCloneInterface& file) {
  file.WritePhaseShiftedSampleForRisingValue(sample, size);
}

template <>
void WritePhaseShiftedSample<SampleDirectionFallingValue>(int sample, SoundDevices_ns::PhaseShiftSize size,
                                                          SoundDevices_ns::SamplesFromFileAndCloneInterface& file) {
  file.WritePhaseShiftedSampleForFallingValue(sample, size);
}

}  // namespace Private_ns

namespace Private_ns {

constexpr double hysteresisShare = 0.25;  // of the recent swings
constexpr double swingAttack = 0.5;       // step towards a larger swing
constexpr double swingRelease = 0.1;      // step towards a smaller one

}  // namespace Private_ns

PhaseShiftRemover::PhaseShiftRemover(SoundDevices_ns::SamplesFromFileAndCloneInterface& samples,
                                     SoundDevices_ns::PhaseShiftSize shiftSize, ProgressFunction progressFunction,
                                     Checkpoint const& checkpoint)
    : file(samples),
      size(shiftSize),
      progress(std::move(progressFunction)),
      numberOfSamples(samples.NumberOfSamples()) {
  // Starting from the largest value, just before the first sample, makes
  // the first part a falling one.
  current = file.SampleValueMaximum();
  while (!endOfSamples) {
    PartEnd const falling = EndOfPart(-1, {current, next - 1, next});
    fallingEnd = falling.cut;
    risingEnd = endOfSamples ? numberOfSamples : EndOfPart(1, falling.turn).cut;
    WriteHalfWaves();
    ReportProgress();
    if (checkpoint) checkpoint();
  }
  SoundDevices_ns::CheckNumberOfSamplesWritten(file);
}

void PhaseShiftRemover::ReadSample() {
  current = file.GetNextSample();
  if (file.Finished()) StreamConvenience_ns::Private_ns::ReadErrorNR();
  ++next;
}

double PhaseShiftRemover::Hysteresis() const { return Private_ns::hysteresisShare * swing; }

PhaseShiftRemover::PartEnd PhaseShiftRemover::EndOfPart(int direction, Run extreme) {
  Run turn = extreme;
  bool turned = false;
  while (next < numberOfSamples) {
    ReadSample();
    std::int64_t const at = next - 1;
    long long const sample = current;
    if (direction * (sample - extreme.value) > 0) {
      extreme = {sample, at, at + 1};
      turned = false;
      continue;
    }
    if (sample == extreme.value && extreme.end == at) {
      ++extreme.end;
      continue;
    }
    if (!turned || direction * (turn.value - sample) > 0) turn = {sample, at, at + 1};
    else if (sample == turn.value && turn.end == at) ++turn.end;
    turned = true;
    if (static_cast<double>(direction * (extreme.value - sample)) > Hysteresis()) return Confirmed(extreme, turn);
  }
  // At the end a turn counts however small; a flat run that reaches the end
  // is cut in its middle, as anywhere else.
  endOfSamples = true;
  if (turned || extreme.end == numberOfSamples) return Confirmed(extreme, turn);
  return {numberOfSamples, turn};
}

PhaseShiftRemover::PartEnd PhaseShiftRemover::Confirmed(Run const& extreme, Run const& turn) {
  if (anyExtremum) {
    double const distance = std::fabs(static_cast<double>(extreme.value - lastExtremum));
    swing += (distance > swing ? Private_ns::swingAttack : Private_ns::swingRelease) * (distance - swing);
  }
  anyExtremum = true;
  lastExtremum = extreme.value;
  return {extreme.start + Private_ns::HalfTheLengthRoundedUp(extreme.end - extreme.start), turn};
}

void PhaseShiftRemover::SeekToSample(std::int64_t index) {
  file.SetReadPosition(file.StartOfSamplesPosition() +
                       static_cast<std::streamoff>(index * (file.NumberOfBitsPerSample() / 8)));
}

template <class Direction>
void PhaseShiftRemover::WriteSamples(std::int64_t from, std::int64_t to) {
  for (std::int64_t index = from; index < to; ++index) {
    int const sample = file.GetNextSample();
    if (file.Finished()) StreamConvenience_ns::Private_ns::ReadErrorNR();
    Private_ns::WritePhaseShiftedSample<Direction>(sample, size, file);
  }
}

void PhaseShiftRemover::WriteHalfWaves() {
  SeekToSample(segmentStart);
  WriteSamples<SampleDirectionFallingValue>(segmentStart, fallingEnd);
  WriteSamples<SampleDirectionRisingValue>(fallingEnd, risingEnd);
  if (!endOfSamples) {
    segmentStart = risingEnd;
    next = risingEnd;
    ReadSample();
  } else {
    // A flat run that reached the end inside the rising part put its end
    // in the run's middle; the rest of the run falls.
    WriteSamples<SampleDirectionFallingValue>(risingEnd, numberOfSamples);
  }
}

void PhaseShiftRemover::ReportProgress() {
  double const percent = SoundDevices_ns::PercentageOfSamplesWritten(file);
  while (percent > progressCounter) {
    progress();
    progressCounter += 1.0;
  }
}

}  // namespace OutputFileCreation_ns::PhaseShift_ns
