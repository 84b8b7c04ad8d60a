// Turns ideal durations into whole-sample pulses. The rounding error of each
// pulse is carried into the next, so a long tape ends where its ideal
// timing says, and each pulse can be moved by a random few percent.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace FamilyEncoders_ns {

using Pulses = std::vector<std::int64_t>;

// Each pulse is moved by a uniformly drawn fraction in [-fraction, +fraction].
struct Jitter {
  double fraction = 0.0;
  std::uint32_t seed = 1;
};

class PulseWriter {
 public:
  // samplesPerUnit: samples in one unit of the durations passed to Add
  // (a T-state, a microsecond, a clock cycle...).
  PulseWriter(double samplesPerUnit, Jitter jitter);

  // Appends one pulse of the given duration (at least one sample).
  void Add(double units);
  // Appends one wave: two pulses of half the given duration each.
  void AddWave(double units);

  std::int64_t Position() const noexcept { return static_cast<std::int64_t>(pulses.size()); }
  Pulses Take() noexcept { return std::move(pulses); }

 private:
  double samplesPerUnit;
  Jitter jitter;
  std::mt19937 random;
  std::uniform_real_distribution<double> deviation;
  double idealEnd = 0.0;        // where the pulses should end, in samples
  std::int64_t writtenEnd = 0;  // where the written pulses end
  Pulses pulses;
};

}  // namespace FamilyEncoders_ns
