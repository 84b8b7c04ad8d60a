#include "edge_detector.h"

namespace Converter_ns {

EdgeDetector::EdgeDetector(double samplingRate, int halfWidth, double filterDelay, EdgeDetectorSettings const& chosen)
    : settings(chosen),
      windowHalfWidth(std::clamp(halfWidth, 1, static_cast<int>(ringSize / 2) - 2)),
      delay(filterDelay),
      thresholdDecayPerSample(std::exp(-1000.0 / (settings.thresholdDecayMs * samplingRate))),
      loudestDecayPerSample(1.0 / (settings.loudestDecaySeconds * samplingRate)) {
  state.threshold = settings.absoluteFloor;
  state.floor = settings.absoluteFloor;
}

int EdgeDetector::WindowFor(double samplingRate, double cutoffHz) {
  double const cutoff = std::min(cutoffHz, samplingRate / 2.0);
  return static_cast<int>(std::ceil(0.5 * samplingRate / cutoff)) + 1;
}

EdgeDetector::State EdgeDetector::Started(State current, double sample) {
  current.polarity = sample > 0.0 ? 1 : -1;
  initialPolarity = current.polarity;
  current.halfWavePeak = std::fabs(sample);
  return current;
}

EdgeDetector::Thresholds EdgeDetector::Rethreshold(double halfWavePeak, int newPolarity, std::int64_t crossing) {
  pendingCrossing = crossing;
  pendingDirection = newPolarity;
  double const step = halfWavePeak > envelope ? settings.attack : settings.release;
  envelope = envelope == 0.0 ? halfWavePeak : envelope + step * (halfWavePeak - envelope);
  loudest = std::max(loudest, envelope);
  double const floor = std::max(settings.absoluteFloor, settings.floorRatio * loudest);
  return {std::max(settings.thresholdRatio * envelope, floor), floor};
}

void EdgeDetector::Place(std::int64_t end) {
  // Slopes from just after the previous edge to the last sample seen, at
  // most a half-width either side of the crossing; slopes[k] is the rise
  // from sample first+k-1 to first+k, centred on time first+k.
  std::int64_t const first = std::max({pendingCrossing - windowHalfWidth, static_cast<std::int64_t>(lastEdge) + 1,
                                       std::int64_t{1}, end - static_cast<std::int64_t>(ringSize) + 2});
  std::int64_t const last = std::min(pendingCrossing + windowHalfWidth, end - 1);
  std::array<double, ringSize> slopes;
  int const count = static_cast<int>(std::max<std::int64_t>(last - first + 1, 0));
  double before = recent[static_cast<std::size_t>(first - 1) & ringMask];
  int steepest = static_cast<int>(std::clamp<std::int64_t>(pendingCrossing - first, 0, std::max(count - 1, 0)));
  for (int k = 0; k < count; ++k) {
    double const sample = recent[static_cast<std::size_t>(first + k) & ringMask];
    slopes[static_cast<std::size_t>(k)] = pendingDirection * (sample - before);
    before = sample;
  }
  for (int k = 0; k < count; ++k)
    if (slopes[static_cast<std::size_t>(k)] > slopes[static_cast<std::size_t>(steepest)]) steepest = k;

  double time = static_cast<double>(first + steepest);
  if (steepest > 0 && steepest + 1 < count) {
    // A parabola through the steepest slope and its neighbours.
    auto const k = static_cast<std::size_t>(steepest);
    double const curvature = slopes[k - 1] - 2.0 * slopes[k] + slopes[k + 1];
    if (curvature != 0.0) time += std::clamp(0.5 * (slopes[k - 1] - slopes[k + 1]) / curvature, -0.5, 0.5);
  }
  time = std::max(time, lastEdge + 1e-9);
  edges.push_back(std::max(time - delay, 0.0));
  lastEdge = time;
}

void EdgeDetector::Finish() {
  if (state.pendingUntil < 0) return;
  Place(state.position);
  state.pendingUntil = -1;
}

void EdgeDetector::Fade(std::size_t samples) {
  loudest *= std::exp(-static_cast<double>(samples) * loudestDecayPerSample);
}

}  // namespace Converter_ns
