// The signal path from samples to edges: high-pass, low-pass, edge detector,
// and the choice of edge times for a straight or a phase-shifted recording.
#pragma once

#include <span>
#include <vector>

#include "edge_detector.h"
#include "phase_shift_chooser.h"
#include "signal_filters.h"

namespace Converter_ns {

struct TapeSignalChainOptions {
  double lowFilterHz;
  double highFilterHz;
  double samplingRate;
  double tapeLevel = 0.0;  // the recording's surveyed level; 0 when not known
  EdgeDetectorTuning tuning = {};
  std::int64_t firstSample = 0;  // the frame of the recording the first sample is
};

class TapeSignalChain {
 public:
  explicit TapeSignalChain(TapeSignalChainOptions const& options);

  // Runs one block of samples through and appends the edges found, in samples.
  void Receive(std::span<float const> samples, std::vector<double>& edges);
  // Appends the last edges; call after the last block.
  void Finish(std::vector<double>& edges);

  int InitialPolarity() const { return detector.InitialPolarity(); }

  // Equal chains, fed the same samples from here on, give the same edges.
  bool operator==(TapeSignalChain const&) const = default;

 private:
  HighPassFilter highPass;
  LowPassFilter lowPass;
  EdgeDetector detector;
  PhaseShiftChooser chooser;
  std::vector<HalfWave> halfWaves;  // between the detector and the chooser, empty between blocks

  void PassHalfWaves(std::vector<double>& edges);
};

}  // namespace Converter_ns
