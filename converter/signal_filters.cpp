#include "signal_filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Converter_ns {

HighPassFilter::HighPassFilter(FilterOptions const& options) {
  double const cutoff = std::max(options.cutoffHz, lowestCutoffHz);
  double const timeConstant = 1.0 / (2.0 * std::numbers::pi * cutoff);
  coefficient = timeConstant / (timeConstant + 1.0 / options.samplingRate);
}

LowPassFilter::LowPassFilter(FilterOptions const& options) {
  if (options.cutoffHz >= options.samplingRate / 2.0) {
    passThrough = true;
    return;
  }
  // Bilinear transform of the analogue Butterworth, pre-warped at the cutoff.
  double const k = std::tan(std::numbers::pi * options.cutoffHz / options.samplingRate);
  double const q = std::numbers::sqrt2 / 2.0;
  double const norm = 1.0 / (1.0 + k / q + k * k);
  b0 = k * k * norm;
  b1 = 2.0 * b0;
  b2 = b0;
  a1 = 2.0 * (k * k - 1.0) * norm;
  a2 = (1.0 - k / q + k * k) * norm;
}

double LowPassFilter::DelayInSamples() const {
  if (passThrough) return 0.0;
  return (b1 + 2.0 * b2) / (b0 + b1 + b2) - (a1 + 2.0 * a2) / (1.0 + a1 + a2);
}

}  // namespace Converter_ns
