#include "phase_shift_chooser.h"

#include <algorithm>

namespace Converter_ns {

void PhaseShiftChooser::Count(HalfWave const& wave, int change) {
  if (wave.shape == HalfWave::Shape::Spike) spikes += change;
  if (wave.shape == HalfWave::Shape::Flat) flats += change;
}

void PhaseShiftChooser::Receive(std::span<HalfWave const> in, std::vector<double>& edges) {
  for (HalfWave const& wave : in) Add(wave, edges);
}

void PhaseShiftChooser::Add(HalfWave const& wave, std::vector<double>& edges) {
  around.push_back(wave);
  Count(wave, 1);
  while (around.size() - undecided > options.reach) edges.push_back(Decide());
  while (undecided > options.reach) {
    Count(around.front(), -1);
    around.pop_front();
    --undecided;
  }
}

void PhaseShiftChooser::Finish(std::vector<double>& edges) {
  while (undecided < around.size()) edges.push_back(Decide());
}

double PhaseShiftChooser::Decide() {
  HalfWave const& wave = around[undecided++];
  bool const shifted = spikes >= options.fewestSpikes && spikes > flats;
  // Switching between the two clocks must not reverse the order of edges.
  double const time = std::max(shifted ? wave.peak : wave.steepest, lastEdge + 1e-9);
  lastEdge = time;
  return time;
}

}  // namespace Converter_ns
