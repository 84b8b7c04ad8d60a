// Decides, over many half-waves, whether the recording was phase shifted
// by 90 degrees, and gives each edge the matching time: the steepest slope
// for a straight recording, the peak of its half-wave for a shifted one.
//
// One half-wave's shape can mislead (a burst of hiss, a pulse too short to
// show a climb), so each edge is decided by the half-waves up to
// `reach` either side of it, and only clear evidence of spikes switches to
// the peaks: a straight recording keeps its edges exactly.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "edge_detector.h"

namespace Converter_ns {

struct PhaseShiftChooserOptions {
  std::size_t reach = 128;  // half-waves looked at on each side of an edge
  int fewestSpikes = 4;     // spikes among them that mean a shift, if more than the flat half-waves
};

class PhaseShiftChooser {
 public:
  explicit PhaseShiftChooser(PhaseShiftChooserOptions const& options = {}) : options(options) {}

  // Appends the times of the edges that the half-waves so far decide, oldest first.
  void Receive(std::span<HalfWave const> in, std::vector<double>& edges);
  // Appends the edges still waiting for half-waves after them.
  void Finish(std::vector<double>& edges);

 private:
  void Add(HalfWave const& wave, std::vector<double>& edges);
  void Count(HalfWave const& wave, int change);
  double Decide();

  PhaseShiftChooserOptions options;
  std::deque<HalfWave> around;  // the undecided half-waves and up to `reach` decided ones before them
  std::size_t undecided = 0;    // index in `around` of the oldest undecided one
  int spikes = 0;
  int flats = 0;
  double lastEdge = -1.0;
};

}  // namespace Converter_ns
