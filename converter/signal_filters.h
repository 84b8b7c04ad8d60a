// The two filters in front of the edge detector. The high-pass is of first
// order on purpose: its step response decays to zero without crossing it,
// so a long pulse never swings across the trigger's far threshold (a
// second-order high-pass undershoots by a fifth of the step). The low-pass
// is a second-order Butterworth, whose small overshoot is harmless.
#pragma once

#include <span>

#include "signal_stage.h"

namespace Converter_ns {

struct FilterOptions {
  double cutoffHz;
  double samplingRate;
};

class HighPassFilter {
 public:
  // A cutoff below the lowest one still removes a DC offset.
  explicit HighPassFilter(FilterOptions const& options);

  // `out` may be `in`.
  void Receive(std::span<double const> in, std::span<double> out) { ReceiveBySteps(*this, in, out); }

  // Inline: the conversion runs all stages in one loop per sample, so that
  // the processor overlaps their dependency chains.
  double Step(double input) {
    output = coefficient * (output + input - previousInput);
    previousInput = input;
    return output;
  }

  // The factor by which the output falls each sample when the input stands still.
  double Decay() const { return coefficient; }
  static constexpr double lowestCutoffHz = 2.0;

  // Equal filters give the same output for the same input from here on.
  bool operator==(HighPassFilter const&) const = default;

 private:
  double coefficient;
  double previousInput = 0.0;
  double output = 0.0;
};

class LowPassFilter {
 public:
  // At half the sampling rate or above the filter passes everything.
  explicit LowPassFilter(FilterOptions const& options);

  // `out` may be `in`.
  void Receive(std::span<double const> in, std::span<double> out) { ReceiveBySteps(*this, in, out); }

  // How many samples the filter delays slow changes (its group delay at
  // 0 Hz); edges are moved back by it so that the first pulse is not longer
  // than recorded.
  double DelayInSamples() const;

  // Direct form I: only one multiply-add per sample lies on the feedback
  // path, which bounds the speed of the whole conversion.
  double Step(double input) {
    if (passThrough) return input;
    double const output = b0 * input + b1 * input1 + b2 * input2 - a2 * output2 - a1 * output1;
    input2 = input1;
    input1 = input;
    output2 = output1;
    output1 = output;
    return output;
  }

  bool operator==(LowPassFilter const&) const = default;

 private:
  bool passThrough = false;
  double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
  double input1 = 0.0, input2 = 0.0, output1 = 0.0, output2 = 0.0;
};

}  // namespace Converter_ns
