// Finds the edges of a filtered tape signal: a Schmitt trigger whose
// hysteresis follows the signal's amplitude decides that an edge happened,
// and the steepest point of the transition near it says when.
//
// The trigger flips when the signal crosses the far threshold: -T when it is
// high, +T when it is low. After each flip T is set to a fraction of an
// envelope that is updated with the peak of the half-wave that just ended,
// so slow level drift and quiet recordings are followed; noise smaller than
// T cannot flip it. During a long half-wave (a gap, or after the level has
// dropped) T decays towards a floor kept at a fraction of the loudest recent
// envelope, so a quieter signal is caught again but hiss in gaps stays
// below it. When the tape's level is known from a first pass, a stretch
// without a half-wave near that level for a while is silence, and there the
// floor rises to a share of the tape's level: hiss, however long it lasts
// and however far the envelope has fallen, stays one long pulse, and the
// first edge of the next block is found as on a clean recording.
//
// Treble loss (a worn or misaligned head) takes more of the level of short
// waves than of the slower ones around them, and the slower waves' low
// notes move a short one off zero: it may cross zero and turn back short
// of T. Such a wave still swings as far as its neighbours, and quickly,
// which a high-pass filter's slow sag and hiss do not. So once the signal
// has passed a share of T beyond zero (and the floor) and turned back, a
// swing from the half-wave's level of the last few samples to that turn of
// more than a share of the envelope flips the trigger too. A wave that
// reaches T flips where it always did; a phase-shifted recording (whose
// signal crosses zero between its spikes) and a dip being read again flip
// on T alone.
//
// A dropout (oxide shed: the level falls by 20 dB for a few milliseconds)
// keeps its zero crossings, but T is far above its swings and would take
// tens of milliseconds to decay to them. So when the level comes back
// after a half-wave far longer than the recent ones, the quiet stretch
// inside it is looked at again: swings that keep the rhythm of the recent
// half-waves at a steady size are a dropout, and the trigger runs over
// that stretch again with T set from their level, so that no edge inside
// the dip is lost; otherwise the stretch stays as it was. Hiss has neither
// the rhythm nor the steady size, the level does not come back within
// milliseconds after a block, and long half-waves the signal itself keeps
// having (a ZX81's gaps between bits) are never taken for dips.
//
// The high-pass filter in front answers the fall into a dip as it answers
// a step: with an offset, decaying by its own factor, that is several
// times the level left when the fall comes while the signal stands at one
// level. Before the stretch is read again, that offset is worked out from
// the samples (fall_transient.h) and taken out of them. When the offset
// itself crossed zero and flipped the trigger, and the signal without it
// never swings across, that flip is taken back: the half-wave before goes
// on into the dip, and its edge stands.
//
// The crossing of T itself is a poor clock: a high-pass makes every level
// sag towards zero, so a transition after a long pulse starts nearer zero
// and crosses T earlier than one after a short pulse, and hum moves the
// levels up and down. The steepest slope of the transition does not move
// with the levels, so the edge is placed there: within a small window
// around the crossing (about half the low-pass rise time each side),
// refined between samples by a parabola.
//
// An amplifier that shifts the phase by 90 degrees turns each edge into a
// spike of alternating sign and puts the zero crossings in the middle of
// the pulses. The trigger still flips once per spike, on its leading flank,
// so each half-wave holds one spike; but the steepest point then says
// nothing about the edge, the spike's peak does. So every half-wave is
// reported with both times, and with how its peak came: straight out of a
// zero crossing (an edge) or after a slow climb from one far before it (a
// spike); PhaseShiftChooser decides between them over many half-waves. A
// spike also falls from its peak faster than it climbed, and its crest is
// narrow: treble loss (a worn head, a narrow channel) rounds a straight
// recording's waves into near sines, which climb slowly too but fall as
// they climbed, and spend half their length above 0.7 of their peak; where
// slow and fast tones meet, a sine may fall a little faster than it
// climbed, but its crest stays as wide, so it does not pass for a spike.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Converter_ns {

// The trigger's tuning values.
struct EdgeDetectorTuning {
  double thresholdRatio = 0.35;       // T as a fraction of the envelope
  double attack = 0.5;                // envelope step towards a louder half-wave peak
  double release = 0.125;             // envelope step towards a quieter one
  double thresholdDecayMs = 20.0;     // time constant of T within one half-wave
  double floorRatio = 0.1;            // the floor as a fraction of the loudest recent envelope
  double loudestDecaySeconds = 2.0;   // time constant of that loudest envelope
  double absoluteFloor = 0.001;       // lowest T at all, in full-scale units
  double firstPeakFadeSeconds = 0.5;  // time constant of the first half-wave's peak, before any envelope
  double strongRatio = 0.3;           // a half-wave this share of the tape's level keeps the tape going
  double quietAfterMs = 25.0;         // silence begins this long after the last such half-wave
  double silenceRatio = 0.15;         // the floor in silence as a share of the tape's level
  double longestDipMs = 12.0;         // a quiet stretch longer than this is a gap, not a dip
  double dipQuietRatio = 0.3;         // a dip's samples stay below this share of the envelope
  double dipFloorRatio = 0.25;        // the floor inside a dip, as a share of its level
  double rhythmSpread = 0.35;         // how far a dip's half-waves may stray from the recent ones
  double swingMargin = 0.35;          // past this share of T the trigger may flip on a quick swing
  double swingRatio = 0.6;            // a swing this share of the envelope within a window is quick
  double swingTurn = 0.85;            // and has turned once back within this share of its extreme
  bool operator==(EdgeDetectorTuning const&) const = default;
};

struct EdgeDetectorOptions {
  double samplingRate;
  int windowHalfWidth;         // samples searched on each side of a crossing
  double delay = 0.0;          // samples by which the filters in front delay every edge
  double tapeLevel = 0.0;      // the recording's level from a first pass; 0: the loudest recent envelope
  double highPassDecay = 0.0;  // the factor per sample of the high-pass filter in front; 0: none
  EdgeDetectorTuning tuning = {};
  // The frame of the recording the first sample is: not 0 for the later
  // part of a recording converted in two parts at once.
  std::int64_t firstSample = 0;
};

// One edge as the trigger found it: its time by the steepest slope and by
// the peak of the half-wave after it, and what the half-wave's shape says.
struct HalfWave {
  enum class Shape { Unclear, Flat, Spike };
  double steepest;
  double peak;
  Shape shape;
  bool operator==(HalfWave const&) const = default;
};

class EdgeDetector {
 public:
  // What changes per sample. Begin gives it for a block, Step updates it in a
  // local variable (so that it stays in registers), End takes it back.
  struct State {
    int polarity = 0;           // 0 until the signal first rises above the floor
    bool firstHalfWave = true;  // no envelope yet: T follows this half-wave's peak
    double firstPeak = 0.0;     // that peak, fading
    double threshold = 0.0;
    double floor = 0.0;
    double halfWavePeak = 0.0;
    std::int64_t peakAt = 0;  // where halfWavePeak first came
    std::int64_t position = 0;
    std::int64_t pendingUntil = -1;  // when the window of an unplaced edge is complete, or
                                     // when a long half-wave must be measured before it leaves the ring
    std::int64_t quietFrom = 0;      // when silence begins, unless a strong half-wave comes first
    // A half-wave that ends after this may hold a dip.
    std::int64_t longFrom = std::numeric_limits<std::int64_t>::max();
    bool operator==(State const&) const = default;
  };

  explicit EdgeDetector(EdgeDetectorOptions const& options);

  // A window half-width that covers the rise of a signal low-passed at `cutoffHz`.
  static int WindowFor(double samplingRate, double cutoffHz);

  // Appends the half-waves that end within `in`, each with the edge it starts at.
  void Receive(std::span<double const> in, std::vector<HalfWave>& out) {
    State current = Begin(in.size());
    for (double const sample : in) Step(current, sample);
    End(current, out);
  }

  // Receive in three parts, for a loop that runs other stages too: the
  // state for a block of `samples`, each sample, and the state after it.
  State Begin(std::size_t samples) {
    Fade(samples);
    return state;
  }
  void End(State const& after, std::vector<HalfWave>& out) {
    state = after;
    Hand(out);
  }

  // Takes the next sample into `state`; inline because it runs once per
  // sample. The rare flip is out of line and takes the state by value.
  void Step(State& current, double sample) {
    recent[static_cast<std::size_t>(current.position) & ringMask] = sample;
    if (current.position == current.pendingUntil) [[unlikely]]
      current.pendingUntil = Due(current);
    if (current.position == current.quietFrom) [[unlikely]]
      current.floor = std::max(current.floor, SilenceFloor());
    Decide(current, sample);
    current.threshold = std::max(current.threshold * thresholdDecayPerSample, current.floor);
    if (current.firstHalfWave) [[unlikely]] {
      // Fading, so that a click louder than the tape does not hide it.
      current.firstPeak = std::max(current.firstPeak * firstPeakFadePerSample, std::fabs(sample));
      current.threshold = std::max(current.threshold, tuning.thresholdRatio * current.firstPeak);
    }
    ++current.position;
  }

  // How many of the next `available` samples may go to StepCommon: none
  // before the trigger has started and seen its first half-wave, and none
  // from where work is due (an edge to place, a half-wave to measure, the
  // start of silence).
  std::int64_t CommonSamples(State const& current, std::int64_t available) const {
    if (current.polarity == 0 || current.firstHalfWave) return 0;
    std::int64_t samples = available;
    for (std::int64_t const due : {current.pendingUntil, current.quietFrom})
      if (due >= current.position) samples = std::min(samples, due - current.position);
    return samples;
  }

  // Takes the next sample into `state` as Step would when it neither flips
  // the trigger nor swings quickly enough that it may; CommonSamples tells
  // where else it may be used. False, with nothing changed, when the sample
  // needs Step. It calls nothing, so that a loop of these keeps the state in
  // registers (no vector register outlives a call).
  bool StepCommon(State& current, double sample) {
    // Both on the current half-wave's side: positive there.
    auto const side = static_cast<double>(current.polarity);
    double const along = side * sample;
    double const before = side * Sample(current.position - 1);
    if (along < -current.threshold) return false;
    // As FlipOnSwing's first test: a swing still going on flips nothing.
    if (before < -(tuning.swingMargin * current.threshold) && !(-along > tuning.swingTurn * -before)) return false;
    recent[static_cast<std::size_t>(current.position) & ringMask] = sample;
    current.peakAt = along > current.halfWavePeak ? current.position : current.peakAt;
    current.halfWavePeak = std::max(current.halfWavePeak, along);
    current.threshold = std::max(current.threshold * thresholdDecayPerSample, current.floor);
    ++current.position;
    return true;
  }

  // Whether `sample` flips the trigger (or starts it).
  void Decide(State& current, double sample) {
    if (current.polarity > 0) {
      current.peakAt = sample > current.halfWavePeak ? current.position : current.peakAt;
      current.halfWavePeak = std::max(current.halfWavePeak, sample);
      if (sample < -current.threshold) Flip(current, -1, sample);
      else if (Sample(current.position - 1) < -tuning.swingMargin * current.threshold) [[unlikely]]
        FlipOnSwing(current, -1, sample);
    } else if (current.polarity < 0) {
      current.peakAt = -sample > current.halfWavePeak ? current.position : current.peakAt;
      current.halfWavePeak = std::max(current.halfWavePeak, -sample);
      if (sample > current.threshold) Flip(current, 1, sample);
      else if (Sample(current.position - 1) > tuning.swingMargin * current.threshold) [[unlikely]]
        FlipOnSwing(current, 1, sample);
    } else if (std::fabs(sample) > current.threshold) {
      current = Started(current, sample);
    }
  }

  // Appends the last half-wave; call after the last sample.
  void Finish(std::vector<HalfWave>& out);

  // +1 when the signal was high before its first edge, -1 when low, 0 when
  // it never rose above the floor.
  int InitialPolarity() const { return initialPolarity.value; }

  // Two detectors that are equal find the same edges in the same samples
  // from here on: what a conversion in two parts checks before it joins
  // them. How the recording started does not count.
  bool operator==(EdgeDetector const&) const = default;

 private:
  // The ring holds the search window, the half-waves to be measured (up
  // to measuredSpan samples) and a long half-wave that may hold a dip.
  static constexpr std::size_t ringSize = 1024;
  static constexpr std::size_t ringMask = ringSize - 1;
  static constexpr std::int64_t measuredSpan = 128;
  static constexpr int widestHalfWidth = 30;

  // How a half-wave's climb from the last zero crossing to its peak tells
  // a spike from an edge: in search half-widths, and as a share of the
  // half-wave before it.
  struct ShapeLimits {
    double spikeClimb;  // a spike climbs at least this long
    double spikeShare;  // and at least this share of the half-wave before
    double spikeFall;   // and falls to zero again within this share of its climb
    double spikeCrest;  // and stays above spikeMiddleLevel of its peak for at most this share of its length
    double flatAfter;   // an edge tells only after a half-wave this long
    double flatShare;   // when it climbs at most this share of it
  };
  static constexpr ShapeLimits shapeLimits{
      .spikeClimb = 1.2, .spikeShare = 0.35, .spikeFall = 0.85, .spikeCrest = 0.4, .flatAfter = 2.0, .flatShare = 0.3};
  static constexpr double spikeMiddleLevel = 0.7;  // share of the peak where a spike's flanks are taken

  struct Thresholds {
    double threshold;
    double floor;
    std::int64_t quietFrom;
  };

  // The rare work of a flip is out of line and exchanges only two doubles
  // with the loop, so the loop's state stays in registers.
  void Flip(State& current, int newPolarity, double sample) {
    if (current.position > current.longFrom && ReadDip(current)) [[unlikely]] {
      // The trigger now stands where the dip left it: the sample is taken again.
      Decide(current, sample);
      return;
    }
    if (edgePending) Place(current.position);
    if (runningAgain) dipWaves.push_back({current.position - halfWaveStart, current.halfWavePeak});
    EndHalfWave(current.position, current.polarity, current.peakAt);
    Thresholds const next = Rethreshold(current.firstHalfWave ? current.firstPeak : current.halfWavePeak, newPolarity,
                                        current.position, current.quietFrom);
    current.threshold = next.threshold;
    current.floor = next.floor;
    current.quietFrom = next.quietFrom;
    current.halfWavePeak = std::fabs(sample);
    current.peakAt = current.position;
    // A quick swing may flip on a sample still on the old side: then the
    // peak above stands for the envelope, not for where the new half-wave peaks.
    peakTracked = newPolarity * sample >= 0.0;
    current.polarity = newPolarity;
    current.firstHalfWave = false;
    current.firstPeak = 0.0;  // read no more
    current.pendingUntil = current.position + windowHalfWidth;
    current.longFrom = LongFrom(current.position);
    edgePending = true;
  }
  // Flips on a quick swing that turned back short of T: a short wave weakened by treble loss.
  void FlipOnSwing(State& current, int newPolarity, double sample);
  // Updates the envelope with the ended half-wave's peak and notes the
  // crossing; returns the new threshold, floor and start of silence.
  Thresholds Rethreshold(double halfWavePeak, int newPolarity, std::int64_t crossing, std::int64_t quietFrom);
  // The tape's level: surveyed, or else the loudest recent envelope.
  double TapeLevel() const { return tapeLevel > 0.0 ? tapeLevel : loudest; }
  double SilenceFloor() const { return std::max(tuning.absoluteFloor, tuning.silenceRatio * TapeLevel()); }

  // Dropouts. The lengths of the last half-waves are the rhythm a dip's
  // swings keep.
  static constexpr std::size_t rhythmLength = 8;
  static constexpr std::size_t dipSwings = 2;  // the fewest half-waves inside a dip that tell it
  static constexpr double dipEdgeRatio = 2.0;  // an edge inside a dip stays within this many times its level
  static constexpr double dipRiseRatio = 2.0;  // a half-wave this much louder than the dip is out of it
  using Lengths = std::array<std::int64_t, rhythmLength>;
  struct QuietStretch {
    std::int64_t from;
    std::int64_t to;
  };
  // A half-wave found while the trigger runs over a dip again.
  struct DipWave {
    std::int64_t length;
    double peak;
    bool operator==(DipWave const&) const = default;
  };
  // Where a half-wave starting at `start` has outlasted the rhythm.
  std::int64_t LongFrom(std::int64_t start) const;
  // Whether a length keeps the rhythm of those half-wave lengths.
  bool KeepsRhythm(Lengths const& rhythm, std::int64_t length) const;
  // Reads a dip inside the half-wave the current sample ends, running the
  // trigger over it again; false, with nothing changed, when there is none.
  bool ReadDip(State& current);
  // A fall in level: where it is half done, and the level left.
  struct Fall {
    std::int64_t at;
    double level;
  };
  static constexpr std::int64_t fallSettles = 4;  // samples after the middle of a fall until it is over
  static constexpr double edgeShareOfFall = 0.5;  // an edge in a dip swings past this share of its level
  // Takes the high-pass filter's answer to a fall in level out of the
  // current half-wave and the one before, up to before `now`; the fall, if
  // there is one.
  std::optional<Fall> TakeOutFallTransient(std::int64_t now);
  // Whether the signal, from the end of `fall` to just past the current
  // half-wave's start (and before `now`), swings to the side of `polarity`.
  bool CrossesBack(Fall const& fall, std::int64_t now, int polarity) const;
  // Undoes the flip that started the current half-wave: the offset after a
  // fall made it, and the signal never left the half-wave before.
  void TakeBackFlip(State& current);
  // The longest stretch of the current half-wave below `quiet`, and its level.
  QuietStretch LongestQuiet(std::int64_t end, double quiet) const;
  double LevelOf(QuietStretch stretch) const;
  // Whether the half-waves found over the stretch swing as a dip does.
  bool SwingsLikeADip(Lengths const& rhythm, double level) const;
  void RunAgain(State& current, std::int64_t from, double level);
  State Started(State current, double sample);
  // Places the pending edge using the samples before `end`.
  void Place(std::int64_t end);
  // The work due at the current sample (already in the ring): placing the
  // pending edge, or measuring a half-wave about to outgrow the ring.
  // Returns when the next is due.
  std::int64_t Due(State const& current);
  // The half-wave from `start` to before `end`, which the ring still holds;
  // `peakAt` is where the trigger saw its peak, if that is still known.
  HalfWave Measured(std::int64_t start, std::int64_t end, int polarity, std::int64_t lengthBefore,
                    std::int64_t peakAt) const;
  // Reports the half-wave of `polarity` that ends before `end`.
  void EndHalfWave(std::int64_t end, int polarity, std::int64_t peakAt);
  // The first sample of the highest `polarity` * sample from `start` to before `end`.
  std::int64_t PeakOf(std::int64_t start, std::int64_t end, int polarity) const;
  // The samples around `peak` at or above spikeMiddleLevel of it, as far as
  // the ring and `end` reach; whole when both flanks fall below that level.
  struct Crest {
    std::int64_t left, right;
    double level;
    bool whole;
  };
  Crest CrestAt(std::int64_t peak, std::int64_t end, int polarity) const;
  double SpikeMiddle(std::int64_t peak, Crest const& crest, int polarity) const;
  HalfWave::Shape ShapeOf(std::int64_t peak, std::int64_t end, int polarity, std::int64_t lengthBefore,
                          Crest const& crest) const;
  // Whether the half-wave falls from `peak` to its next zero crossing
  // (before `end`) clearly faster than it climbed from `crossing`, with a
  // crest narrower than a sine's.
  bool IsSpike(std::int64_t crossing, std::int64_t peak, std::int64_t end, int polarity, Crest const& crest) const;
  double Sample(std::int64_t at) const { return recent[static_cast<std::size_t>(at) & ringMask]; }
  // Lets the loudest envelope fade by `samples`; once per block, so that no
  // exp() runs per sample (fine for a time constant of seconds).
  void Fade(std::size_t samples);
  // Appends the half-waves reported so far and forgets them.
  void Hand(std::vector<HalfWave>& out);

  EdgeDetectorTuning tuning;
  int windowHalfWidth;
  double delay;
  double tapeLevel;
  double highPassDecay;
  std::int64_t quietSamples;
  double thresholdDecayPerSample;
  double loudestDecayPerSample;
  double firstPeakFadePerSample;
  State state;
  // Told once; it does not shape the edges after it.
  struct Polarity {
    int value = 0;
    bool operator==(Polarity const&) const { return true; }
  } initialPolarity;
  double envelope = 0.0;
  double loudest = 0.0;
  std::int64_t pendingCrossing = 0;
  int pendingDirection = 0;
  double lastEdge = -1.0;
  double steepestEdge = -1.0;  // the last edge placed, < 0 before the first
  std::int64_t halfWaveStart = 0;
  std::int64_t previousLength = 0;
  bool edgePending = false;
  Lengths recentLengths{};  // oldest first
  std::vector<DipWave> dipWaves;
  std::size_t lengthsSeen = 0;  // up to rhythmLength
  std::int64_t longestDip;      // samples
  // The longest half-wave of about the last longMemory, fading by a share
  // of itself at each one; the recording starts as after a silence.
  static constexpr std::int64_t longMemory = 32;
  std::int64_t longSeen;
  double dipLevel = 0.0;  // the level of the dip being read, 0 outside one
  bool runningAgain = false;
  bool measuredEarly = false;  // the current half-wave outgrew the ring and was measured
  bool startHandedOn = false;  // the current half-wave's edge is already in halfWaves or handed on
  // Whether the trigger's peak of the current half-wave still stands: not
  // when a dip was read again inside it, nor after its samples were changed.
  bool peakTracked = false;
  // Spikes less flat half-waves of late, within ±shapeLeanLimit: while the
  // recording looks phase shifted, the signal crosses zero between spikes
  // and a quick swing says nothing.
  static constexpr int shapeLeanLimit = 16;
  int shapeLean = 0;
  HalfWave early{};
  std::array<double, ringSize> recent{};
  std::vector<HalfWave> halfWaves;
};

}  // namespace Converter_ns
