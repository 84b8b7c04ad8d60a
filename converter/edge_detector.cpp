#include "edge_detector.h"

#include "fall_transient.h"

#include <utility>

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

// The steepest slope reached from `start` by always going to a steeper
// neighbour: the nearest hill, not the highest one in the window.
int NearestSteepest(std::span<double const> slopes, int start) {
  if (slopes.empty()) return start;
  auto const at = [&](int k) { return slopes[static_cast<std::size_t>(k)]; };
  int k = start;
  int const last = static_cast<int>(slopes.size()) - 1;
  for (;;) {
    if (k < last && at(k + 1) > at(k)) ++k;
    else if (k > 0 && at(k - 1) > at(k)) --k;
    else return k;
  }
}

}  // namespace Private_ns

using namespace Private_ns;

EdgeDetector::EdgeDetector(EdgeDetectorOptions const& options)
    : tuning(options.tuning),
      windowHalfWidth(std::clamp(options.windowHalfWidth, 1, widestHalfWidth)),
      delay(options.delay),
      tapeLevel(options.tapeLevel),
      highPassDecay(options.highPassDecay),
      quietSamples(std::llround(tuning.quietAfterMs / 1000.0 * options.samplingRate)),
      thresholdDecayPerSample(std::exp(-1000.0 / (tuning.thresholdDecayMs * options.samplingRate))),
      loudestDecayPerSample(1.0 / (tuning.loudestDecaySeconds * options.samplingRate)),
      firstPeakFadePerSample(std::exp(-1.0 / (tuning.firstPeakFadeSeconds * options.samplingRate))),
      longestDip(std::min(std::llround(tuning.longestDipMs / 1000.0 * options.samplingRate),
                          static_cast<long long>(ringSize) - 8)),
      longSeen(longestDip) {
  state.position = options.firstSample;
  state.quietFrom = options.firstSample;
  halfWaveStart = options.firstSample;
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
  initialPolarity.value = current.polarity;
  current.halfWavePeak = std::fabs(sample);
  current.peakAt = current.position;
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
  // A dip is over once the level is back.
  if (halfWavePeak >= tuning.dipQuietRatio * loudest) dipLevel = 0.0;
  double floor = tuning.floorRatio * loudest;
  if (dipLevel > 0.0) floor = std::min(floor, tuning.dipFloorRatio * dipLevel);
  floor = std::max(tuning.absoluteFloor, floor);
  if (crossing >= quietFrom) floor = std::max(floor, SilenceFloor());
  return {std::max(tuning.thresholdRatio * envelope, floor), floor, quietFrom};
}

void EdgeDetector::FlipOnSwing(State& current, int newPolarity, double sample) {
  // Only once the swing has turned short of T, at its extreme (the sample
  // before, past the share of T): a wave that reaches T flips where it
  // always did.
  double const extreme = newPolarity * Sample(current.position - 1);
  // A dip is read again by T alone, so that its hiss does not pass for its rhythm.
  if (newPolarity * sample > tuning.swingTurn * extreme || extreme <= current.floor || current.firstHalfWave ||
      shapeLean > 0 || runningAgain)
    return;
  // The highest level of the half-wave within the window before the extreme.
  double highest = -extreme;
  for (std::int64_t at = current.position - windowHalfWidth - 2; at < current.position - 1; ++at)
    highest = std::max(highest, -newPolarity * Sample(at));
  if (highest + extreme >= tuning.swingRatio * envelope) Flip(current, newPolarity, sample);
}

std::int64_t EdgeDetector::LongFrom(std::int64_t start) const {
  if (lengthsSeen < rhythmLength || runningAgain) return std::numeric_limits<std::int64_t>::max();
  // Twice the longest of the last few dozen half-waves: long half-waves
  // that belong to the signal (a ZX81's gaps between its bits) are no dips.
  return start + 2 * longSeen;
}

bool EdgeDetector::KeepsRhythm(Lengths const& rhythm, std::int64_t length) const {
  // From a little under the shortest to a little over the longest, and an
  // octave beyond both: the recent half-waves may all be of one bit value.
  auto const shortest = static_cast<double>(*std::min_element(rhythm.begin(), rhythm.end()));
  double longestBeat = 0.0;
  for (std::int64_t const recent : rhythm)
    if (2 * recent <= 5 * static_cast<std::int64_t>(shortest))
      longestBeat = std::max(longestBeat, static_cast<double>(recent));
  auto const value = static_cast<double>(length);
  return value >= (1.0 - tuning.rhythmSpread) * std::min(shortest, 0.5 * longestBeat) &&
         value <= (1.0 + tuning.rhythmSpread) * std::max(longestBeat, 2.0 * shortest);
}

bool EdgeDetector::ReadDip(State& current) {
  std::int64_t const now = current.position;  // the sample that flips the trigger, not yet stepped
  if (now - halfWaveStart > longestDip || now >= current.quietFrom || current.firstHalfWave) return false;
  // The trigger runs over the stretch with T at its level; what it finds
  // there is kept only if it swings as a dip does.
  EdgeDetector const before = *this;
  State const stateBefore = current;
  std::optional<Fall> const fall = TakeOutFallTransient(now);
  peakTracked = peakTracked && !fall;  // its samples changed
  // A flip after the level fell may be the offset's alone.
  if (fall && fall->at < halfWaveStart && !CrossesBack(*fall, now, current.polarity)) TakeBackFlip(current);
  QuietStretch const quiet = LongestQuiet(now, tuning.dipQuietRatio * envelope);
  double const level = LevelOf(quiet);
  bool dip = level > 3.0 * tuning.absoluteFloor;
  if (dip) {
    Lengths const rhythm = recentLengths;
    RunAgain(current, quiet.from, level);
    dip = SwingsLikeADip(rhythm, level);
  }
  if (!dip) {
    *this = before;
    current = stateBefore;
  }
  // Only this reading needs them: forgotten, so that equal detectors are equal.
  dipWaves.clear();
  return dip;
}

bool EdgeDetector::CrossesBack(Fall const& fall, std::int64_t now, int polarity) const {
  // Once the filter's offset is out, a flip that only the offset made
  // leaves the signal near the side it was on where the trigger flipped;
  // an edge has swung to the other side there by about the level left. (The
  // dip's own first edge may follow within samples: it is not looked at.)
  // With nothing to look at, the flip stands.
  std::int64_t const first = fall.at + fallSettles;
  std::int64_t const last = std::min<std::int64_t>(std::max(first, halfWaveStart) + 1, now - 1);
  if (first > last) return true;
  for (std::int64_t at = first; at <= last; ++at)
    if (polarity * Sample(at) > edgeShareOfFall * fall.level) return true;
  return false;
}

void EdgeDetector::TakeBackFlip(State& current) {
  // The half-wave before goes on: its edge was handed on when the trigger
  // flipped, and the flip's own edge is no edge.
  current.polarity = -current.polarity;
  halfWaveStart -= recentLengths.back();
  std::shift_right(recentLengths.begin(), recentLengths.end(), 1);
  previousLength = recentLengths.back();
  edgePending = false;
  startHandedOn = true;
  peakTracked = false;
}

std::optional<EdgeDetector::Fall> EdgeDetector::TakeOutFallTransient(std::int64_t now) {
  if (highPassDecay <= 0.0 || lengthsSeen < 3) return std::nullopt;
  // The fall may have ended the half-wave before: the offset it leaves can
  // cross zero. The whole wave before that tells the filter's error.
  auto const length = [&](std::size_t back) { return recentLengths[rhythmLength - back]; };
  std::int64_t const searchFrom = halfWaveStart - length(1);
  std::int64_t const from = searchFrom - length(2) - length(3);
  if (from <= now - static_cast<std::int64_t>(ringSize)) return std::nullopt;
  std::vector<double> samples;
  for (std::int64_t at = from; at < now; ++at) samples.push_back(Sample(at));
  auto const transient = FallTransientIn(samples, static_cast<std::size_t>(searchFrom - from), highPassDecay);
  if (!transient) return std::nullopt;
  Fall const fall{from + static_cast<std::int64_t>(transient->at), transient->level};
  // The offset grows over the fall, which the middle halves.
  double offset = transient->size * std::pow(highPassDecay, static_cast<double>(-fallSettles / 2));
  for (std::int64_t at = std::max(fall.at - fallSettles / 2, from); at < now; ++at) {
    double const grown = std::min(static_cast<double>(at - fall.at + fallSettles / 2) / fallSettles, 1.0);
    recent[static_cast<std::size_t>(at) & ringMask] -= grown * offset;
    offset *= highPassDecay;
  }
  return fall;
}

EdgeDetector::QuietStretch EdgeDetector::LongestQuiet(std::int64_t end, double quiet) const {
  QuietStretch longest{end, end};
  std::int64_t from = halfWaveStart;
  for (std::int64_t at = halfWaveStart; at <= end; ++at) {
    if (at < end && std::fabs(Sample(at)) < quiet) continue;
    if (at - from > longest.to - longest.from) longest = {from, at};
    from = at + 1;
  }
  return longest;
}

double EdgeDetector::LevelOf(QuietStretch stretch) const {
  // The loudest sample past the fading flank of the loud half-wave (from
  // its first zero crossing on).
  int const polarity = Sample(stretch.from) > 0.0 ? 1 : -1;
  std::int64_t settled = stretch.from;
  while (settled < stretch.to && polarity * Sample(settled) > 0.0) ++settled;
  // Nor the last beat, where the level rises out of the dip.
  std::int64_t const end =
      std::max(settled + 1, stretch.to - *std::max_element(recentLengths.begin(), recentLengths.end()));
  double loudest = 0.0;
  for (std::int64_t at = settled; at < std::min(end, stretch.to); ++at)
    loudest = std::max(loudest, std::fabs(Sample(at)));
  return loudest;
}

bool EdgeDetector::SwingsLikeADip(Lengths const& rhythm, double level) const {
  // The first half-wave run again is the loud one the dip cut short, and
  // the last may already rise out of it. Of the ones between, nearly all
  // keep the rhythm of the half-waves before the dip, at a steady size:
  // the cut and the rise bend one or two.
  std::size_t end = dipWaves.size();
  if (end > 1 && dipWaves[end - 1].peak > dipRiseRatio * level) --end;
  if (end < dipSwings + 1) return false;
  std::vector<double> peaks;
  std::size_t inRhythm = 0;
  for (std::size_t i = 1; i < end; ++i) {
    peaks.push_back(dipWaves[i].peak);
    if (KeepsRhythm(rhythm, dipWaves[i].length)) ++inRhythm;
  }
  std::nth_element(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(peaks.size() / 2), peaks.end());
  double const middle = peaks[peaks.size() / 2];
  auto const steady = static_cast<std::size_t>(std::count_if(
      dipWaves.begin() + 1, dipWaves.begin() + static_cast<std::ptrdiff_t>(end),
      [&](DipWave const& wave) { return wave.peak >= middle / dipRiseRatio && wave.peak <= dipRiseRatio * middle; }));
  auto const nearlyAll = [&](std::size_t count) { return 4 * count >= 3 * peaks.size(); };
  return nearlyAll(inRhythm) && nearlyAll(steady);
}

void EdgeDetector::RunAgain(State& current, std::int64_t from, double level) {
  // From the dip's first sample, with T and the envelope at its level; the
  // loud half-wave it ends must not lift the envelope again.
  if (edgePending) Place(from);
  edgePending = false;
  measuredEarly = false;
  // The fall into the dip is no edge: the first edge inside it is placed after it.
  lastEdge = std::max(lastEdge, static_cast<double>(from));
  dipLevel = level;
  envelope = level;
  State again = current;
  again.position = from;
  again.pendingUntil = -1;
  again.longFrom = std::numeric_limits<std::int64_t>::max();
  again.halfWavePeak = std::min(again.halfWavePeak, level);
  peakTracked = false;  // until the next flip
  again.floor = std::max(tuning.absoluteFloor, std::min(again.floor, tuning.dipFloorRatio * level));
  again.threshold = std::max(tuning.thresholdRatio * level, again.floor);
  runningAgain = true;
  dipWaves.clear();
  for (std::int64_t const now = current.position; again.position < now;) Step(again, Sample(again.position));
  runningAgain = false;
  current = again;
}

void EdgeDetector::Place(std::int64_t end) {
  // Slopes from just after the previous edge to the last sample seen, at
  // most a half-width either side of the crossing; slopes[k] is the rise
  // from sample first+k-1 to first+k, centred on time first+k.
  std::int64_t const first = std::max({pendingCrossing - windowHalfWidth, static_cast<std::int64_t>(lastEdge) + 1,
                                       std::int64_t{1}, end - measuredSpan + 2});
  std::int64_t last = std::min(pendingCrossing + windowHalfWidth, end - 1);
  // Inside a dip the rise out of it is no edge: the search stops where the level leaves the dip.
  if (dipLevel > 0.0)
    for (std::int64_t at = pendingCrossing; at <= last; ++at)
      if (std::fabs(Sample(at)) > dipEdgeRatio * dipLevel) last = at - 1;
  std::array<double, measuredSpan> slopes;
  int const count = static_cast<int>(std::max<std::int64_t>(last - first + 1, 0));
  double before = recent[static_cast<std::size_t>(first - 1) & ringMask];
  int steepest = static_cast<int>(std::clamp<std::int64_t>(pendingCrossing - first, 0, std::max(count - 1, 0)));
  for (int k = 0; k < count; ++k) {
    double const sample = recent[static_cast<std::size_t>(first + k) & ringMask];
    slopes[static_cast<std::size_t>(k)] = pendingDirection * (sample - before);
    before = sample;
  }
  if (dipLevel > 0.0) {
    // Through the filters the fall into a dip rings on as steeply as the
    // dip's own weak edges: an edge there is the slope nearest its crossing.
    steepest = NearestSteepest(std::span<double const>(slopes.data(), static_cast<std::size_t>(count)), steepest);
  } else if (count > 0) {
    // The slope at the crossing wins a tie, then the earliest.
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

std::int64_t EdgeDetector::Due(State const& current) {
  std::int64_t const position = current.position;
  if (edgePending) {
    Place(position);
    edgePending = false;
    std::int64_t const lastWhole = halfWaveStart + measuredSpan - 3;
    return lastWhole > position ? lastWhole : -1;
  }
  if (steepestEdge >= 0.0) {
    // The trigger has not seen this sample yet.
    std::int64_t const peakAt = current.polarity * Sample(position) > current.halfWavePeak ? position : current.peakAt;
    early = Measured(halfWaveStart, position + 1, current.polarity, previousLength, peakAt);
    measuredEarly = true;
  }
  return -1;
}

HalfWave EdgeDetector::Measured(std::int64_t start, std::int64_t end, int polarity, std::int64_t lengthBefore,
                                std::int64_t peakAt) const {
  std::int64_t const peak = peakTracked && peakAt >= start && peakAt < end ? peakAt : PeakOf(start, end, polarity);
  // The crest times a spike and tells one, so it is found once for both.
  Crest const crest = CrestAt(peak, end, polarity);
  return {steepestEdge, std::max(SpikeMiddle(peak, crest, polarity) - delay, 0.0),
          ShapeOf(peak, end, polarity, lengthBefore, crest)};
}

void EdgeDetector::EndHalfWave(std::int64_t end, int polarity, std::int64_t peakAt) {
  std::int64_t const start = halfWaveStart;
  std::int64_t const length = end - start;
  std::int64_t const lengthBefore = previousLength;
  bool const wasMeasured = measuredEarly;
  halfWaveStart = end;
  previousLength = length;
  // Kept in order, so that equal detectors hold them alike.
  std::shift_left(recentLengths.begin(), recentLengths.end(), 1);
  recentLengths.back() = length;
  lengthsSeen = std::min(lengthsSeen + 1, rhythmLength);
  longSeen = std::max(std::min(length, longestDip), longSeen - longSeen / longMemory);
  measuredEarly = false;
  if (steepestEdge < 0.0) return;  // the signal before the first edge
  HalfWave wave{steepestEdge, steepestEdge, HalfWave::Shape::Unclear};
  if (wasMeasured) wave = std::exchange(early, {});  // forgotten, so that equal detectors are equal
  else if (length <= measuredSpan - 2) wave = Measured(start, end, polarity, lengthBefore, peakAt);
  if (wave.shape != HalfWave::Shape::Unclear)
    shapeLean =
        std::clamp(shapeLean + (wave.shape == HalfWave::Shape::Spike ? 1 : -1), -shapeLeanLimit, shapeLeanLimit);
  if (!std::exchange(startHandedOn, false)) halfWaves.push_back(wave);
}

std::int64_t EdgeDetector::PeakOf(std::int64_t start, std::int64_t end, int polarity) const {
  if (end <= start) return start;
  // Unwrapped from the ring in at most two straight runs, which the compiler vectorises.
  auto const count = static_cast<std::size_t>(end - start);
  std::array<double, measuredSpan> values;
  auto const from = static_cast<std::size_t>(start) & ringMask;
  std::size_t const firstRun = std::min(count, ringSize - from);
  auto const sign = static_cast<double>(polarity);
  for (std::size_t i = 0; i < firstRun; ++i) values[i] = sign * recent[from + i];
  for (std::size_t i = firstRun; i < count; ++i) values[i] = sign * recent[i - firstRun];
  return start + static_cast<std::int64_t>(FirstHighest(std::span<double const>(values.data(), count)));
}

EdgeDetector::Crest EdgeDetector::CrestAt(std::int64_t peak, std::int64_t end, int polarity) const {
  double const level = spikeMiddleLevel * polarity * Sample(peak);
  std::int64_t const oldest = std::max<std::int64_t>(end - measuredSpan + 1, 0);
  Crest crest{peak, peak, level, false};
  while (crest.left > oldest && polarity * Sample(crest.left - 1) >= level) --crest.left;
  while (crest.right + 1 < end && polarity * Sample(crest.right + 1) >= level) ++crest.right;
  crest.whole = crest.left > oldest && crest.right + 1 < end;
  return crest;
}

double EdgeDetector::SpikeMiddle(std::int64_t peak, Crest const& crest, int polarity) const {
  // The middle between the flanks at a fixed share of the peak: the slope
  // that the neighbouring edges add moves a rounded peak far more than it
  // moves the steep flanks.
  if (!crest.whole) return static_cast<double>(peak);
  double const below = polarity * Sample(crest.left - 1), above = polarity * Sample(crest.left);
  double const rise = static_cast<double>(crest.left - 1) + (crest.level - below) / (above - below);
  double const high = polarity * Sample(crest.right), low = polarity * Sample(crest.right + 1);
  double const fall = static_cast<double>(crest.right) + (high - crest.level) / (high - low);
  return 0.5 * (rise + fall);
}

HalfWave::Shape EdgeDetector::ShapeOf(std::int64_t peak, std::int64_t end, int polarity, std::int64_t lengthBefore,
                                      Crest const& crest) const {
  // Back from the peak to the zero crossing before it, as far as the ring reaches.
  std::int64_t const oldest = std::max<std::int64_t>(end - measuredSpan + 1, 0);
  std::int64_t crossing = peak;
  while (crossing > oldest && polarity * Sample(crossing) > 0.0) --crossing;
  if (polarity * Sample(crossing) > 0.0) return HalfWave::Shape::Unclear;
  // A straight edge climbs to its peak in the rise time of the filters
  // whatever came before; a spike climbs from the middle of the pulse before.
  double const climb = static_cast<double>(peak - crossing);
  double const before = static_cast<double>(lengthBefore);
  if (climb >= shapeLimits.spikeClimb * windowHalfWidth && climb >= shapeLimits.spikeShare * before &&
      IsSpike(crossing, peak, end, polarity, crest))
    return HalfWave::Shape::Spike;
  if (before >= shapeLimits.flatAfter * windowHalfWidth && climb <= shapeLimits.flatShare * before)
    return HalfWave::Shape::Flat;
  return HalfWave::Shape::Unclear;
}

bool EdgeDetector::IsSpike(std::int64_t crossing, std::int64_t peak, std::int64_t end, int polarity,
                           Crest const& crest) const {
  std::int64_t after = peak;
  while (after + 1 < end && polarity * Sample(after) > 0.0) ++after;
  auto const fall = static_cast<double>(after - peak);
  auto const length = static_cast<double>(after - crossing);
  return fall <= shapeLimits.spikeFall * static_cast<double>(peak - crossing) &&
         static_cast<double>(crest.right - crest.left + 1) <= shapeLimits.spikeCrest * length;
}

void EdgeDetector::Finish(std::vector<HalfWave>& out) {
  if (edgePending) Place(state.position);
  edgePending = false;
  state.pendingUntil = -1;
  if (state.polarity != 0) EndHalfWave(state.position, state.polarity, state.peakAt);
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
