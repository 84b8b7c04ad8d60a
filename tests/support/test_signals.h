// Tape-like signals for tests, and the ways a real recording degrades
// them. Samples are doubles in -1 .. 1 at a known sampling rate.
#pragma once

#include <cstdint>
#include <vector>

namespace TestSupport_ns {

// A square wave of pulses whose lengths are given in samples (fractions
// allowed: a sample an edge falls inside gets the mean level over it).
std::vector<double> SquareWave(std::vector<double> const& pulseLengths, double amplitude = 0.5, bool startHigh = true);

// Gaussian white noise at the given signal-to-noise ratio (against the
// signal's own RMS); the same seed gives the same noise.
std::vector<double> WithWhiteNoise(std::vector<double> const& signal, double snrDb, std::uint32_t seed = 1);

// A windowed-sinc low-pass, as a narrow channel or a worn head would be.
std::vector<double> LowPassed(std::vector<double> const& signal, double samplingRate, double cutoffHz);

// Played faster (factor > 1) or slower: fewer or more samples.
std::vector<double> SpeedChanged(std::vector<double> const& signal, double factor);

// Every frequency shifted in phase by the same angle, as an amplifier
// with a constant phase shift does (90 gives the Hilbert transform).
std::vector<double> PhaseShifted(std::vector<double> const& signal, double degrees);

std::vector<double> LevelChanged(std::vector<double> const& signal, double decibels);

// Mains hum added at the given amplitude (full scale 1).
std::vector<double> WithHum(std::vector<double> const& signal, double samplingRate, double hz, double amplitude);

// The level swells and fades by `depth` (0.5: from half to one and a half)
// once per period, like a tape stretched or wound unevenly.
std::vector<double> WithLevelDrift(std::vector<double> const& signal, double samplingRate, double periodSeconds,
                                   double depth);

}  // namespace TestSupport_ns
