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

PhaseShiftRemover::PhaseShiftRemover(SoundDevices_ns::SamplesFromFileAndCloneInterface& samples,
                                     SoundDevices_ns::PhaseShiftSize shiftSize, ProgressFunction progressFunction,
                                     Checkpoint const& checkpoint)
    : file(samples),
      size(shiftSize),
      progress(std::move(progressFunction)),
      numberOfSamples(samples.NumberOfSamples()) {
  // Starting from the largest value makes the first part a falling one.
  current = file.SampleValueMaximum();
  while (!endOfSamples) {
    ReadToTheEndOfTheFallingPart();
    if (!endOfSamples) ReadToTheEndOfTheRisingPart();
    WriteHalfWaves();
    ReportProgress();
    if (checkpoint) checkpoint();
  }
  SoundDevices_ns::CheckNumberOfSamplesWritten(file);
}

void PhaseShiftRemover::ReadSample() {
  previous = current;
  current = file.GetNextSample();
  if (file.Finished()) StreamConvenience_ns::Private_ns::ReadErrorNR();
  ++next;
}

std::int64_t PhaseShiftRemover::MiddleOfFlatRun(int continuing) {
  std::int64_t const runStart = next - 2;
  while (next < numberOfSamples) {
    ReadSample();
    if (previous != current) break;
  }
  bool const reachedTheEnd = previous == current;
  // By the direction alone: the difference of two 32-bit samples can overflow an int.
  if (!reachedTheEnd && (current > previous ? 1 : -1) * continuing > 0) return -1;  // a shelf
  std::int64_t const afterRun = reachedTheEnd ? numberOfSamples : next - 1;
  if (reachedTheEnd) endOfSamples = true;
  return runStart + Private_ns::HalfTheLengthRoundedUp(afterRun - runStart);
}

void PhaseShiftRemover::ReadToTheEndOfTheFallingPart() {
  for (;;) {
    if (next == numberOfSamples) {
      fallingEnd = risingEnd = numberOfSamples;
      endOfSamples = true;
      return;
    }
    ReadSample();
    if (previous > current) continue;
    if (previous < current) {
      fallingEnd = next - 1;
      return;
    }
    std::int64_t const middle = MiddleOfFlatRun(-1);
    if (middle < 0) continue;
    fallingEnd = middle;
    if (endOfSamples) risingEnd = numberOfSamples;
    return;
  }
}

void PhaseShiftRemover::ReadToTheEndOfTheRisingPart() {
  for (;;) {
    if (next == numberOfSamples) {
      risingEnd = numberOfSamples;
      endOfSamples = true;
      return;
    }
    ReadSample();
    if (previous < current) continue;
    if (previous > current) {
      risingEnd = next - 1;
      return;
    }
    std::int64_t const middle = MiddleOfFlatRun(1);
    if (middle < 0) continue;
    risingEnd = middle;
    return;
  }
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
