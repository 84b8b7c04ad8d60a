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
#include <vector>

#include "edge_detector.h"

namespace Converter_ns {

class PhaseShiftChooser {
 public:
  void Add(HalfWave const& wave);
  // Decides the edges still waiting for half-waves after them.
  void Finish();

  // The chosen edge times, oldest first; the caller empties it.
  std::vector<double>& Edges() { return edges; }

 private:
  static constexpr std::size_t reach = 128;
  static constexpr int fewestSpikes = 4;  // and more than the flat half-waves

  void Count(HalfWave const& wave, int change);
  void Decide();

  std::deque<HalfWave> around;  // the undecided half-waves and up to `reach` decided ones before them
  std::size_t undecided = 0;    // index in `around` of the oldest undecided one
  int spikes = 0;
  int flats = 0;
  double lastEdge = -1.0;
  std::vector<double> edges;
};

}  // namespace Converter_ns
