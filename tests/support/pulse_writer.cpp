#include "pulse_writer.h"

#include <algorithm>
#include <cmath>

namespace FamilyEncoders_ns {

PulseWriter::PulseWriter(double samplesPerUnit, Jitter jitter)
    : samplesPerUnit(samplesPerUnit),
      jitter(jitter),
      random(jitter.seed),
      deviation(-jitter.fraction, jitter.fraction) {}

void PulseWriter::Add(double units) {
  double const moved = jitter.fraction > 0.0 ? 1.0 + deviation(random) : 1.0;
  idealEnd += units * samplesPerUnit * moved;
  std::int64_t const length = std::max<std::int64_t>(1, std::llround(idealEnd) - writtenEnd);
  pulses.push_back(length);
  writtenEnd += length;
}

void PulseWriter::AddWave(double units) {
  Add(units / 2.0);
  Add(units / 2.0);
}

}  // namespace FamilyEncoders_ns
