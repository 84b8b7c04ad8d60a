// Synthesized signals for the converter's stages, and the stages run on
// them block by block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "edge_detector.h"
#include "tape_signal_chain.h"

namespace ConverterTest_ns {

inline constexpr double stageRate = 44100.0;

// A sine of `hz`, each sample taken at its middle (the converter counts a
// sample as the stretch [n, n+1), as the square waves of the test signals
// do); it crosses zero upwards at `phaseSamples`.
std::vector<double> Sine(double hz, std::size_t samples, double amplitude = 0.5, double phaseSamples = 0.0);

// Uniform noise in -amplitude .. amplitude; the same seed gives the same noise.
std::vector<double> UniformNoise(std::size_t samples, double amplitude, std::uint32_t seed = 7);

std::vector<double> Sum(std::vector<double> a, std::vector<double> const& b);
std::vector<double> Joined(std::vector<double> a, std::vector<double> const& b);

// The times of the edges between `lengths` pulses that start at `start`.
std::vector<double> EdgeTimes(std::vector<double> const& lengths, double start = 0.0);

// Runs `signal` through `detector` in blocks of `blockSize` and finishes it.
std::vector<Converter_ns::HalfWave> HalfWavesOf(Converter_ns::EdgeDetector& detector, std::vector<double> const& signal,
                                                std::size_t blockSize = 4096);

// The edges the whole signal path finds in `signal`, given in one block.
std::vector<double> ChainEdgesOf(Converter_ns::TapeSignalChainOptions const& options,
                                 std::vector<double> const& signal);

// The edge detector as the program builds it behind its low-pass at `highFilterHz`.
Converter_ns::EdgeDetectorOptions DetectorBehindLowPass(double highFilterHz);

}  // namespace ConverterTest_ns
