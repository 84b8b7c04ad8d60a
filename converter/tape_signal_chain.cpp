#include "tape_signal_chain.h"

namespace Converter_ns {

TapeSignalChain::TapeSignalChain(TapeSignalChainOptions const& options)
    : highPass({.cutoffHz = options.lowFilterHz, .samplingRate = options.samplingRate}),
      lowPass({.cutoffHz = options.highFilterHz, .samplingRate = options.samplingRate}),
      detector({.samplingRate = options.samplingRate,
                .windowHalfWidth = EdgeDetector::WindowFor(options.samplingRate, options.highFilterHz),
                .delay = lowPass.DelayInSamples(),
                .tapeLevel = options.tapeLevel,
                .highPassDecay = highPass.Decay(),
                .tuning = options.tuning,
                .firstSample = options.firstSample}) {}

void TapeSignalChain::Receive(std::span<float const> samples, std::vector<double>& edges) {
  // All stages run in one loop on local copies of their state, which the
  // compiler keeps in registers; the processor then overlaps the stages'
  // feedback chains instead of waiting on each in turn. The inner loop
  // takes the common samples and calls nothing, as a call would send that
  // state to memory. The trigger's whole step, with its calls, takes the
  // rest (a flip, a quick swing, work due): a few samples a half-wave.
  HighPassFilter high = highPass;
  LowPassFilter low = lowPass;
  EdgeDetector::State state = detector.Begin(samples.size());
  float const* next = samples.data();
  float const* const end = next + samples.size();
  while (next != end) {
    float const* const due = next + detector.CommonSamples(state, end - next);
    double filtered = 0.0;
    bool common = true;
    while (common && next != due) common = detector.StepCommon(state, filtered = low.Step(high.Step(*next++)));
    if (common) {
      if (next == end) break;
      filtered = low.Step(high.Step(*next++));
    }
    detector.Step(state, filtered);
  }
  highPass = high;
  lowPass = low;
  detector.End(state, halfWaves);
  PassHalfWaves(edges);
}

void TapeSignalChain::Finish(std::vector<double>& edges) {
  detector.Finish(halfWaves);
  PassHalfWaves(edges);
  chooser.Finish(edges);
}

void TapeSignalChain::PassHalfWaves(std::vector<double>& edges) {
  chooser.Receive(halfWaves, edges);
  halfWaves.clear();
}

}  // namespace Converter_ns
