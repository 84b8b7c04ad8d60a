// The signal path from samples to edges: high-pass, low-pass, edge detector,
// and the choice of edge times for a straight or a phase-shifted recording.
#pragma once

#include <span>
#include <vector>

#include "edge_detector.h"
#include "phase_shift_chooser.h"
#include "signal_filters.h"

namespace Converter_ns {

class TapeSignalChain {
 public:
  TapeSignalChain(int lowFilterHz, int highFilterHz, double samplingRate);

  // Runs one block of samples through; the edges found are added to Edges().
  void Process(std::span<float const> samples);
  // Places the last edges; call after the last block.
  void Finish();

  std::vector<double>& Edges() { return chooser.Edges(); }
  int InitialPolarity() const { return detector.InitialPolarity(); }

 private:
  HighPassFilter highPass;
  LowPassFilter lowPass;
  EdgeDetector detector;
  PhaseShiftChooser chooser;

  void PassHalfWaves();
};

}  // namespace Converter_ns
