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

EdgeDetector::State EdgeDetector::Flipped(State current, int newPolarity, double sample) {
  if (current.pendingUntil >= 0) current = Placed(current, current.position);
  pendingCrossing = current.position;
  pendingDirection = newPolarity;
  current.pendingUntil = current.position + windowHalfWidth;

  double const step = current.halfWavePeak > envelope ? settings.attack : settings.release;
  envelope = envelope == 0.0 ? current.halfWavePeak : envelope + step * (current.halfWavePeak - envelope);
  loudest = std::max(loudest, envelope);
  current.floor = std::max(settings.absoluteFloor, settings.floorRatio * loudest);
  current.threshold = std::max(settings.thresholdRatio * envelope, current.floor);
  current.halfWavePeak = std::fabs(sample);
  current.polarity = newPolarity;
  current.firstHalfWave = false;
  return current;
}

// The rise from sample at-1 to sample at, which centres on time `at`.
double EdgeDetector::Slope(std::int64_t at) const {
  return recent[static_cast<std::size_t>(at) & ringMask] - recent[static_cast<std::size_t>(at - 1) & ringMask];
}

EdgeDetector::State EdgeDetector::Placed(State current, std::int64_t end) {
  // Slopes from just after the previous edge to the last sample seen, at
  // most a half-width either side of the crossing.
  std::int64_t const first = std::max({pendingCrossing - windowHalfWidth, static_cast<std::int64_t>(lastEdge) + 1,
                                       std::int64_t{1}, end - static_cast<std::int64_t>(ringSize) + 2});
  std::int64_t const last = std::min(pendingCrossing + windowHalfWidth, end - 1);
  std::int64_t steepest = std::clamp(pendingCrossing, first, last);
  for (std::int64_t at = first; at <= last; ++at)
    if (pendingDirection * Slope(at) > pendingDirection * Slope(steepest)) steepest = at;

  double time = static_cast<double>(steepest);
  if (steepest > first && steepest < last) {
    double const before = Slope(steepest - 1), peak = Slope(steepest), after = Slope(steepest + 1);
    double const curvature = before - 2.0 * peak + after;
    if (curvature != 0.0) time += std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
  }
  time = std::max(time, lastEdge + 1e-9);
  edges.push_back(std::max(time - delay, 0.0));
  lastEdge = time;
  current.pendingUntil = -1;
  return current;
}

void EdgeDetector::Finish() {
  if (state.pendingUntil >= 0) state = Placed(state, state.position);
}

void EdgeDetector::Fade(std::size_t samples) {
  loudest *= std::exp(-static_cast<double>(samples) * loudestDecayPerSample);
}

}  // namespace Converter_ns
