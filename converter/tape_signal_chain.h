// The signal path from samples to edges: high-pass, low-pass, edge detector.
#pragma once

#include <span>
#include <vector>

#include "edge_detector.h"
#include "signal_filters.h"

namespace Converter_ns {

class TapeSignalChain {
 public:
  TapeSignalChain(int lowFilterHz, int highFilterHz, double samplingRate);

  // Runs one block of samples through; the edges found are added to Edges().
  void Process(std::span<float const> samples);
  // Places the last edge; call after the last block.
  void Finish() { detector.Finish(); }

  std::vector<double>& Edges() { return detector.Edges(); }
  int InitialPolarity() const { return detector.InitialPolarity(); }

 private:
  HighPassFilter highPass;
  LowPassFilter lowPass;
  EdgeDetector detector;
};

}  // namespace Converter_ns
