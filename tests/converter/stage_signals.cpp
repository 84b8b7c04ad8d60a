#include "stage_signals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "signal_filters.h"

namespace ConverterTest_ns {

std::vector<double> Sine(double hz, std::size_t samples, double amplitude, double phaseSamples) {
  std::vector<double> out(samples);
  for (std::size_t n = 0; n < samples; ++n)
    out[n] =
        amplitude * std::sin(2.0 * std::numbers::pi * hz * (static_cast<double>(n) + 0.5 - phaseSamples) / stageRate);
  return out;
}

std::vector<double> UniformNoise(std::size_t samples, double amplitude, std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> noise(-amplitude, amplitude);
  std::vector<double> out(samples);
  for (double& sample : out) sample = noise(generator);
  return out;
}

std::vector<double> Sum(std::vector<double> a, std::vector<double> const& b) {
  a.resize(std::max(a.size(), b.size()), 0.0);
  for (std::size_t n = 0; n < b.size(); ++n) a[n] += b[n];
  return a;
}

std::vector<double> Joined(std::vector<double> a, std::vector<double> const& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<double> EdgeTimes(std::vector<double> const& lengths, double start) {
  std::vector<double> edges;
  for (std::size_t i = 0; i + 1 < lengths.size(); ++i) edges.push_back(start += lengths[i]);
  return edges;
}

std::vector<Converter_ns::HalfWave> HalfWavesOf(Converter_ns::EdgeDetector& detector, std::vector<double> const& signal,
                                                std::size_t blockSize) {
  std::vector<Converter_ns::HalfWave> waves;
  for (std::size_t at = 0; at < signal.size(); at += blockSize)
    detector.Receive(std::span(signal).subspan(at, std::min(blockSize, signal.size() - at)), waves);
  detector.Finish(waves);
  return waves;
}

std::vector<double> ChainEdgesOf(Converter_ns::TapeSignalChainOptions const& options,
                                 std::vector<double> const& signal) {
  Converter_ns::TapeSignalChain chain(options);
  std::vector<float> const samples(signal.begin(), signal.end());
  std::vector<double> edges;
  chain.Receive(samples, edges);
  chain.Finish(edges);
  return edges;
}

Converter_ns::EdgeDetectorOptions DetectorBehindLowPass(double highFilterHz) {
  Converter_ns::LowPassFilter const lowPass({.cutoffHz = highFilterHz, .samplingRate = stageRate});
  return {.samplingRate = stageRate,
          .windowHalfWidth = Converter_ns::EdgeDetector::WindowFor(stageRate, highFilterHz),
          .delay = lowPass.DelayInSamples()};
}

}  // namespace ConverterTest_ns
