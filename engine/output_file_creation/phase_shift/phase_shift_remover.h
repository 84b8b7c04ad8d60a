// Rewrites every sample of a WAV file moved back along its wave by a fixed
// phase: the signal is cut at its minima and maxima into falling and rising
// half-waves, and each sample is written shifted for its direction.
//
// An extremum counts only once the signal has turned back from it by more
// than a share of the recent swings between extrema, so ripple and hiss on
// a slope do not split a half-wave (each split flips the sign of what is
// written). A clean recording turns back far more than that at every
// extremum, so it is cut where it always was.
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
  // An extremum: its value and the samples [start, end) that hold it in a row.
  struct Run {
    long long value;
    std::int64_t start;
    std::int64_t end;
  };
  struct PartEnd {
    std::int64_t cut;  // where the next part starts: within a flat extremum, its middle
    Run turn;          // the farthest sample the other way since the extremum
  };

  void ReadSample();
  // Reads on until the part that moves in `direction` (-1 falling, +1
  // rising) from `extreme` has turned back by more than the hysteresis.
  PartEnd EndOfPart(int direction, Run extreme);
  PartEnd Confirmed(Run const& extreme, Run const& turn);
  double Hysteresis() const;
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
  int current = 0;
  double swing = 0.0;  // the recent swings between extrema
  long long lastExtremum = 0;
  bool anyExtremum = false;
  double progressCounter = 0.0;
  bool endOfSamples = false;
};

}  // namespace OutputFileCreation_ns::PhaseShift_ns
