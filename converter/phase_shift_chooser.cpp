#include "phase_shift_chooser.h"

#include <algorithm>

namespace Converter_ns {

void PhaseShiftChooser::Count(HalfWave const& wave, int change) {
  if (wave.shape == HalfWave::Shape::Spike) spikes += change;
  if (wave.shape == HalfWave::Shape::Flat) flats += change;
}

void PhaseShiftChooser::Add(HalfWave const& wave) {
  around.push_back(wave);
  Count(wave, 1);
  while (around.size() - 1 - undecided >= reach) Decide();
  while (undecided > reach) {
    Count(around.front(), -1);
    around.pop_front();
    --undecided;
  }
}

void PhaseShiftChooser::Finish() {
  while (undecided < around.size()) Decide();
}

void PhaseShiftChooser::Decide() {
  HalfWave const& wave = around[undecided++];
  bool const shifted = spikes >= fewestSpikes && spikes > flats;
  // Switching between the two clocks must not reverse the order of edges.
  double const time = std::max(shifted ? wave.peak : wave.steepest, lastEdge + 1e-9);
  edges.push_back(time);
  lastEdge = time;
}

}  // namespace Converter_ns
