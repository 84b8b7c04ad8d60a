// Decides, over many half-waves, whether the recording was phase shifted
// by 90 degrees, and gives each edge the matching time: the steepest slope
// for a straight recording, the peak of its half-wave for a shifted one.
//
// One half-wave's shape can mislead (a burst of hiss, a pulse too short to
// show a climb), so each edge is decided by the half-waves up to
// `reach` either side of it, and only clear evidence of spikes switches to
// the peaks: a straight recording keeps its edges exactly.
//
// The two clocks differ by up to half a pulse, so the pulse where the clock
// changes is one that neither clock gives. Hence the choice is held: it
// changes only when the other shape outnumbers the current one by a margin
// (a recording with treble loss shows both shapes in about equal numbers),
// and then waits for a long pulse (a gap between blocks), whose length
// does not matter, for up to `longestWait` edges.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "edge_detector.h"

namespace Converter_ns {

struct PhaseShiftChooserOptions {
  std::size_t reach = 128;  // half-waves looked at on each side of an edge
  int fewestSpikes = 4;     // spikes among them that mean a shift, if more than the flat half-waves
  double margin = 2.0;      // after the first choice, the other shape must outnumber the current one this much
  double longPulse = 4.0;   // a pulse this many times the mean recent pulse is long
  std::size_t longestWait = 64;
  bool operator==(PhaseShiftChooserOptions const&) const = default;
};

class PhaseShiftChooser {
 public:
  explicit PhaseShiftChooser(PhaseShiftChooserOptions const& options = {});

  // Appends the times of the edges that the half-waves so far decide, oldest first.
  void Receive(std::span<HalfWave const> in, std::vector<double>& edges);
  // Appends the edges still waiting for half-waves after them.
  void Finish(std::vector<double>& edges);

  // Equal choosers hold the same half-waves and counts, wherever in their
  // rings, and so give the same edges from here on.
  bool operator==(PhaseShiftChooser const& other) const;

 private:
  void Add(HalfWave const& wave, std::vector<double>& edges);
  void Count(HalfWave const& wave, int change);
  double Decide();
  // Whether the half-waves around say the recording is shifted, holding the current choice.
  bool ShiftedAround() const;
  // Whether the clock changes at `wave`, given what the half-waves around say.
  bool ChangesAt(HalfWave const& wave, bool shiftedAround);

  PhaseShiftChooserOptions options;
  // The undecided half-waves and up to `reach` decided ones before them, in
  // a ring that holds the most there can be: no allocation or bookkeeping
  // per half-wave.
  std::vector<HalfWave> around;
  std::size_t aroundMask;
  std::size_t oldest = 0;     // where the oldest held one is, before the mask
  std::size_t held = 0;       // how many are held
  std::size_t undecided = 0;  // the oldest undecided one, counted from the oldest held
  HalfWave const& Around(std::size_t index) const { return around[(oldest + index) & aroundMask]; }
  int spikes = 0;
  int flats = 0;
  double lastEdge = -1.0;
  bool chosen = false;   // a clock has been chosen
  bool shifted = false;  // the one chosen
  std::size_t waited = 0;
  double meanPulse = 0.0;
  double lastSteepest = -1.0;
};

}  // namespace Converter_ns
