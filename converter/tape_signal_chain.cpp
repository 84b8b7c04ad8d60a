#include "tape_signal_chain.h"

namespace Converter_ns {

TapeSignalChain::TapeSignalChain(int lowFilterHz, int highFilterHz, double samplingRate)
    : highPass(lowFilterHz, samplingRate),
      lowPass(highFilterHz, samplingRate),
      detector(samplingRate, EdgeDetector::WindowFor(samplingRate, highFilterHz), lowPass.DelayInSamples()) {}

void TapeSignalChain::Process(std::span<float const> samples) {
  // All stages run in one loop on local copies of their state, which the
  // compiler keeps in registers; the processor then overlaps the stages'
  // feedback chains instead of waiting on each in turn.
  HighPassFilter high = highPass;
  LowPassFilter low = lowPass;
  EdgeDetector::State state = detector.Current();
  detector.Fade(samples.size());
  for (float const sample : samples) detector.Step(state, low.Step(high.Step(sample)));
  highPass = high;
  lowPass = low;
  detector.Keep(state);
  PassHalfWaves();
}

void TapeSignalChain::Finish() {
  detector.Finish();
  PassHalfWaves();
  chooser.Finish();
}

void TapeSignalChain::PassHalfWaves() {
  for (HalfWave const& wave : detector.HalfWaves()) chooser.Add(wave);
  detector.HalfWaves().clear();
}

}  // namespace Converter_ns
