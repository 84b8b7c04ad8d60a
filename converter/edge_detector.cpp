#include "edge_detector.h"

namespace Converter_ns {

namespace Private_ns {

// The index of the first of the highest values (of at least one): the
// highest in independent lanes that the compiler runs side by side, then
// the first that reaches it. A plain search that keeps the index would
// chain a compare and a move into every step, and hiss on a flat top
// makes its branch unpredictable.
std::size_t FirstHighest(std::span<double const> values) {
  // Four plain locals: in an array the compiler keeps the lanes in memory.
  double lane0 = values[0], lane1 = lane0, lane2 = lane0, lane3 = lane0;
  std::size_t i = 0;
  for (; i + 4 <= values.size(); i += 4) {
    lane0 = std::max(lane0, values[i]);
    lane1 = std::max(lane1, values[i + 1]);
    lane2 = std::max(lane2, values[i + 2]);
    lane3 = std::max(lane3, values[i + 3]);
  }
  for (; i < values.size(); ++i) lane0 = std::max(lane0, values[i]);
  double const peak = std::max(std::max(lane0, lane1), std::max(lane2, lane3));
  std::size_t first = 0;
  while (values[first] != peak) ++first;
  return first;
}

}  // namespace Private_ns

using namespace Private_ns;

EdgeDetector::EdgeDetector(EdgeDetectorOptions const& options)
    : tuning(options.tuning),
      windowHalfWidth(std::clamp(options.windowHalfWidth, 1, widestHalfWidth)),
      delay(options.delay),
      tapeLevel(options.tapeLevel),
      quietSamples(std::llround(tuning.quietAfterMs / 1000.0 * options.samplingRate)),
      thresholdDecayPerSample(std::exp(-1000.0 / (tuning.thresholdDecayMs * options.samplingRate))),
      loudestDecayPerSample(1.0 / (tuning.loudestDecaySeconds * options.samplingRate)),
      firstPeakFadePerSample(std::exp(-1.0 / (tuning.firstPeakFadeSeconds * options.samplingRate))) {
  // Before the first edge the recording counts as silent.
  state.threshold = SilenceFloor();
  state.floor = SilenceFloor();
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

EdgeDetector::Thresholds EdgeDetector::Rethreshold(double halfWavePeak, int newPolarity, std::int64_t crossing,
                                                   std::int64_t quietFrom) {
  pendingCrossing = crossing;
  pendingDirection = newPolarity;
  double const step = halfWavePeak > envelope ? tuning.attack : tuning.release;
  envelope = envelope == 0.0 ? halfWavePeak : envelope + step * (halfWavePeak - envelope);
  loudest = std::max(loudest, envelope);
  if (halfWavePeak >= tuning.strongRatio * TapeLevel()) quietFrom = crossing + quietSamples;
  double floor = std::max(tuning.absoluteFloor, tuning.floorRatio * loudest);
  if (crossing >= quietFrom) floor = std::max(floor, SilenceFloor());
  return {std::max(tuning.thresholdRatio * envelope, floor), floor, quietFrom};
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
  // The slope at the crossing wins a tie, then the earliest.
  if (count > 0) {
    std::size_t const highest = FirstHighest(std::span<double const>(slopes.data(), static_cast<std::size_t>(count)));
    if (slopes[static_cast<std::size_t>(steepest)] < slopes[highest]) steepest = static_cast<int>(highest);
  }

  double time = static_cast<double>(first + steepest);
  if (steepest > 0 && steepest + 1 < count) {
    // A parabola through the steepest slope and its neighbours.
    auto const k = static_cast<std::size_t>(steepest);
    double const curvature = slopes[k - 1] - 2.0 * slopes[k] + slopes[k + 1];
    if (curvature != 0.0) time += std::clamp(0.5 * (slopes[k - 1] - slopes[k + 1]) / curvature, -0.5, 0.5);
  }
  time = std::max(time, lastEdge + 1e-9);
  steepestEdge = std::max(time - delay, 0.0);
  lastEdge = time;
}

std::int64_t EdgeDetector::Due(std::int64_t position, int polarity) {
  if (edgePending) {
    Place(position);
    edgePending = false;
    std::int64_t const lastWhole = halfWaveStart + static_cast<std::int64_t>(ringSize) - 3;
    return lastWhole > position ? lastWhole : -1;
  }
  if (steepestEdge >= 0.0) {
    early = Measured(halfWaveStart, position + 1, polarity, previousLength);
    measuredEarly = true;
  }
  return -1;
}

HalfWave EdgeDetector::Measured(std::int64_t start, std::int64_t end, int polarity, std::int64_t lengthBefore) const {
  std::int64_t const peak = PeakOf(start, end, polarity);
  return {steepestEdge, std::max(SpikeMiddle(peak, end, polarity) - delay, 0.0),
          ShapeOf(peak, end, polarity, lengthBefore)};
}

void EdgeDetector::EndHalfWave(std::int64_t end, int polarity) {
  std::int64_t const start = halfWaveStart;
  std::int64_t const length = end - start;
  std::int64_t const lengthBefore = previousLength;
  bool const wasMeasured = measuredEarly;
  halfWaveStart = end;
  previousLength = length;
  measuredEarly = false;
  if (steepestEdge < 0.0) return;  // the signal before the first edge
  HalfWave wave{steepestEdge, steepestEdge, HalfWave::Shape::Unclear};
  if (wasMeasured) wave = early;
  else if (length <= static_cast<std::int64_t>(ringSize) - 2) wave = Measured(start, end, polarity, lengthBefore);
  halfWaves.push_back(wave);
}

std::int64_t EdgeDetector::PeakOf(std::int64_t start, std::int64_t end, int polarity) const {
  if (end <= start) return start;
  // Unwrapped from the ring in at most two straight runs, which the compiler vectorises.
  auto const count = static_cast<std::size_t>(end - start);
  std::array<double, ringSize> values;
  auto const from = static_cast<std::size_t>(start) & ringMask;
  std::size_t const firstRun = std::min(count, ringSize - from);
  auto const sign = static_cast<double>(polarity);
  for (std::size_t i = 0; i < firstRun; ++i) values[i] = sign * recent[from + i];
  for (std::size_t i = firstRun; i < count; ++i) values[i] = sign * recent[i - firstRun];
  return start + static_cast<std::int64_t>(FirstHighest(std::span<double const>(values.data(), count)));
}

double EdgeDetector::SpikeMiddle(std::int64_t peak, std::int64_t end, int polarity) const {
  // The middle between the flanks at a fixed share of the peak: the slope
  // that the neighbouring edges add moves a rounded peak far more than it
  // moves the steep flanks.
  double const level = spikeMiddleLevel * polarity * Sample(peak);
  std::int64_t const oldest = std::max<std::int64_t>(end - static_cast<std::int64_t>(ringSize) + 1, 0);
  std::int64_t left = peak, right = peak;
  while (left > oldest && polarity * Sample(left - 1) >= level) --left;
  while (right + 1 < end && polarity * Sample(right + 1) >= level) ++right;
  if (left == oldest || right + 1 >= end) return static_cast<double>(peak);
  double const below = polarity * Sample(left - 1), above = polarity * Sample(left);
  double const rise = static_cast<double>(left - 1) + (level - below) / (above - below);
  double const high = polarity * Sample(right), low = polarity * Sample(right + 1);
  double const fall = static_cast<double>(right) + (high - level) / (high - low);
  return 0.5 * (rise + fall);
}

HalfWave::Shape EdgeDetector::ShapeOf(std::int64_t peak, std::int64_t end, int polarity,
                                      std::int64_t lengthBefore) const {
  // Back from the peak to the zero crossing before it, as far as the ring reaches.
  std::int64_t const oldest = std::max<std::int64_t>(end - static_cast<std::int64_t>(ringSize) + 1, 0);
  std::int64_t crossing = peak;
  while (crossing > oldest && polarity * Sample(crossing) > 0.0) --crossing;
  if (polarity * Sample(crossing) > 0.0) return HalfWave::Shape::Unclear;
  // A straight edge climbs to its peak in the rise time of the filters
  // whatever came before; a spike climbs from the middle of the pulse before.
  double const climb = static_cast<double>(peak - crossing);
  double const before = static_cast<double>(lengthBefore);
  if (climb >= shapeLimits.spikeClimb * windowHalfWidth && climb >= shapeLimits.spikeShare * before)
    return HalfWave::Shape::Spike;
  if (before >= shapeLimits.flatAfter * windowHalfWidth && climb <= shapeLimits.flatShare * before)
    return HalfWave::Shape::Flat;
  return HalfWave::Shape::Unclear;
}

void EdgeDetector::Finish(std::vector<HalfWave>& out) {
  if (edgePending) Place(state.position);
  edgePending = false;
  state.pendingUntil = -1;
  if (state.polarity != 0) EndHalfWave(state.position, state.polarity);
  Hand(out);
}

void EdgeDetector::Fade(std::size_t samples) {
  loudest *= std::exp(-static_cast<double>(samples) * loudestDecayPerSample);
}

void EdgeDetector::Hand(std::vector<HalfWave>& out) {
  out.insert(out.end(), halfWaves.begin(), halfWaves.end());
  halfWaves.clear();
}

}  // namespace Converter_ns
