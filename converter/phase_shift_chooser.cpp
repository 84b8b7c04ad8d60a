#include "phase_shift_chooser.h"

#include <algorithm>
#include <bit>

namespace Converter_ns {

PhaseShiftChooser::PhaseShiftChooser(PhaseShiftChooserOptions const& options)
    : options(options), around(std::bit_ceil(2 * options.reach + 1)), aroundMask(around.size() - 1) {}

bool PhaseShiftChooser::operator==(PhaseShiftChooser const& other) const {
  if (!(options == other.options && held == other.held && undecided == other.undecided && spikes == other.spikes &&
        flats == other.flats && lastEdge == other.lastEdge && chosen == other.chosen && shifted == other.shifted &&
        waited == other.waited && meanPulse == other.meanPulse && lastSteepest == other.lastSteepest))
    return false;
  for (std::size_t index = 0; index < held; ++index)
    if (!(Around(index) == other.Around(index))) return false;
  return true;
}

void PhaseShiftChooser::Count(HalfWave const& wave, int change) {
  if (wave.shape == HalfWave::Shape::Spike) spikes += change;
  if (wave.shape == HalfWave::Shape::Flat) flats += change;
}

void PhaseShiftChooser::Receive(std::span<HalfWave const> in, std::vector<double>& edges) {
  for (HalfWave const& wave : in) Add(wave, edges);
}

void PhaseShiftChooser::Add(HalfWave const& wave, std::vector<double>& edges) {
  around[(oldest + held) & aroundMask] = wave;
  ++held;
  Count(wave, 1);
  while (held - undecided > options.reach) edges.push_back(Decide());
  while (undecided > options.reach) {
    Count(Around(0), -1);
    ++oldest;
    --held;
    --undecided;
  }
}

void PhaseShiftChooser::Finish(std::vector<double>& edges) {
  while (undecided < held) edges.push_back(Decide());
}

bool PhaseShiftChooser::ShiftedAround() const {
  if (!chosen) return spikes >= options.fewestSpikes && spikes > flats;
  if (shifted) return !(flats >= options.fewestSpikes && flats > options.margin * spikes);
  return spikes >= options.fewestSpikes && spikes > options.margin * flats;
}

bool PhaseShiftChooser::ChangesAt(HalfWave const& wave, bool shiftedAround) {
  double const pulse = lastSteepest < 0.0 ? 0.0 : wave.steepest - lastSteepest;
  bool const longPulse = lastSteepest < 0.0 || pulse > options.longPulse * meanPulse;
  if (lastSteepest >= 0.0 && !longPulse) meanPulse += (pulse - meanPulse) / 16.0;
  if (meanPulse == 0.0) meanPulse = pulse;
  lastSteepest = wave.steepest;
  if (shiftedAround == shifted) {
    waited = 0;
    return false;
  }
  return longPulse || ++waited > options.longestWait;
}

double PhaseShiftChooser::Decide() {
  HalfWave const& wave = Around(undecided++);
  bool const shiftedAround = ShiftedAround();
  bool const changes = ChangesAt(wave, shiftedAround);
  if (!chosen || changes) shifted = shiftedAround;
  chosen = chosen || spikes >= options.fewestSpikes || flats >= options.fewestSpikes;
  // Switching between the two clocks must not reverse the order of edges.
  double const time = std::max(shifted ? wave.peak : wave.steepest, lastEdge + 1e-9);
  lastEdge = time;
  return time;
}

}  // namespace Converter_ns
