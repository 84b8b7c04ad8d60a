// Rewrites every sample of a WAV file moved back along its wave by a fixed
// phase: the signal is cut at its minima and maxima into falling and rising
// half-waves, and each sample is written shifted for its direction.
#pragma once

#include <cstdint>
#include <functional>

#include "sound_devices/cloner_mix_in.h"

namespace OutputFileCreation_ns::PhaseShift_ns {

namespace Private_ns {

// round(0.5 * n), halves away from zero.
long long HalfTheLengthRoundedUp(long long length) noexcept;

template <class Direction>
void WritePhaseShiftedSample(int sample, SoundDevices_ns::PhaseShiftSize size,
                             SoundDevices_ns::SamplesFromFileAndCloneInterface& file);

}  // namespace Private_ns

class PhaseShiftRemover {
 public:
  // Told of each whole percent written (the host's progress bar).
  using ProgressFunction = std::function<void()>;

  // Between half-waves, so that a long rewrite can be stopped by raising.
  using Checkpoint = std::function<void()>;

  // Rewrites from the file's first sample to its last into its open output
  // file; calls `progress` once for each whole percent written, and
  // `checkpoint` (when given) after each falling and rising half-wave.
  PhaseShiftRemover(SoundDevices_ns::SamplesFromFileAndCloneInterface& file, SoundDevices_ns::PhaseShiftSize size,
                    ProgressFunction progress, Checkpoint const& checkpoint = {});

 private:
  void ReadSample();
  void ReadToTheEndOfTheFallingPart();
  void ReadToTheEndOfTheRisingPart();
  // Reads a flat run that began at the previous sample; returns its middle,
  // or -1 when the run ended by moving on in the same direction.
  std::int64_t MiddleOfFlatRun(int continuing);
  void WriteHalfWaves();
  void ReportProgress();
  void SeekToSample(std::int64_t index);
  template <class Direction>
  void WriteSamples(std::int64_t from, std::int64_t to);

  SoundDevices_ns::SamplesFromFileAndCloneInterface& file;
  SoundDevices_ns::PhaseShiftSize size;
  ProgressFunction progress;
  std::int64_t numberOfSamples;
  std::int64_t next = 0;  // index of the next sample to read
  std::int64_t segmentStart = 0, fallingEnd = 0, risingEnd = 0;
  int previous = 0, current = 0;
  double progressCounter = 0.0;
  bool endOfSamples = false;
};

}  // namespace OutputFileCreation_ns::PhaseShift_ns
