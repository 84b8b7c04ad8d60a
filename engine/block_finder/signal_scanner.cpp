#include "block_finder/signal_scanner.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace BlockFinder_ns {

namespace {

// Silence: a pulse of 2.5 ms or more, longer than any data or tone pulse
// of the machines decoded.
constexpr double GapPulseSeconds = 0.0025;
// Pulses within 15 % of a run's mean belong to it: a pilot pulse (2168
// T-states) and a Spectrum 1 pulse (1710) stay apart.
constexpr double TonePulseTolerance = 0.15;
// A wave off a tone by at most 40 %, with four waves of the tone after it.
constexpr double GlitchTolerance = 0.4;
constexpr long long WavesAfterAGlitch = 4;
// A carrier tone holds at least this many pulses; shorter runs are data.
constexpr long long MinimumTonePulses = 256;
// A sync pulse is shorter than three quarters of the tone's pulse.
constexpr double SyncToToneRatio = 0.75;
// A new tone inside a signal: like the block's own tone within 12 %, or
// outside the signal's pulse lengths by 10 %, after at least 16 pulses.
constexpr double OwnToneTolerance = 0.12;
constexpr double SignalMargin = 0.1;
constexpr long long PulsesToJudgeASignal = 16;

bool IsLike(double pulse, double mean, double tolerance) noexcept { return std::abs(pulse - mean) <= tolerance * mean; }

}  // namespace

SignalScanner::SignalScanner(TapeInformation_ns::TapeInformation const& tape) noexcept
    : pulses(tape.DataStartIter()), gapPulse(GapPulseSeconds * tape.SamplingRate()) {}

bool SignalScanner::IsGapPulse(long long point) const noexcept { return static_cast<double>(Pulse(point)) >= gapPulse; }

long long SignalScanner::GapEnd(long long from, long long end) const noexcept {
  while (from < end && IsGapPulse(from)) ++from;
  return from;
}

// Wave by wave: a recording's pulses of one tone may alternate long and
// short (a phase shift, an offset level) while its waves keep their length.
// A last lone pulse like half a wave joins the run (a tone of an odd number
// of pulses, as the Spectrum's pilot).
ToneRun SignalScanner::MeasureTone(long long from, long long end) const noexcept {
  double sum = 0.0;
  long long point = from;
  auto const mean = [&] { return sum / static_cast<double>(point - from); };
  for (; point + 1 < end && !IsGapPulse(point) && !IsGapPulse(point + 1); point += 2) {
    double const wave = static_cast<double>(Pulse(point) + Pulse(point + 1));
    bool const like =
        point == from || IsLike(wave, 2.0 * mean(), TonePulseTolerance) || IsAGlitchInATone(point, end, 2.0 * mean());
    if (!like) break;
    sum += wave;
  }
  bool const lonePulse = point < end && !IsGapPulse(point) &&
                         (point == from || IsLike(static_cast<double>(Pulse(point)), mean(), TonePulseTolerance));
  if (lonePulse) {
    sum += static_cast<double>(Pulse(point));
    ++point;
  }
  return {point, mean()};
}

// A wave a little off the tone's, with the tone going on after it: a click
// or a dropout, not the start of what follows (start bits and marks are far
// longer, sync pulses far shorter).
bool SignalScanner::IsAGlitchInATone(long long point, long long end, double meanWave) const noexcept {
  double const wave = static_cast<double>(Pulse(point) + Pulse(point + 1));
  if (!IsLike(wave, meanWave, GlitchTolerance) || point + 2 + 2 * WavesAfterAGlitch > end) return false;
  for (long long next = point + 2; next < point + 2 + 2 * WavesAfterAGlitch; next += 2) {
    if (IsGapPulse(next) || IsGapPulse(next + 1)) return false;
    if (!IsLike(static_cast<double>(Pulse(next) + Pulse(next + 1)), meanWave, TonePulseTolerance)) return false;
  }
  return true;
}

bool SignalScanner::IsCarrierTone(long long from, ToneRun const& run) const noexcept {
  return run.Pulses(from) >= MinimumTonePulses;
}

bool SignalScanner::IsSyncPulse(long long point, double meanTonePulse) const noexcept {
  return !IsGapPulse(point) && static_cast<double>(Pulse(point)) < SyncToToneRatio * meanTonePulse;
}

bool SignalScanner::StartsNewTone(double meanPulse, double ownTone, std::int64_t shortest, std::int64_t longest,
                                  long long pulsesBefore) const noexcept {
  if (ownTone > 0.0 && IsLike(meanPulse, ownTone, OwnToneTolerance)) return true;
  if (pulsesBefore < PulsesToJudgeASignal) return ownTone <= 0.0;
  return meanPulse > (1.0 + SignalMargin) * static_cast<double>(longest) ||
         meanPulse < (1.0 - SignalMargin) * static_cast<double>(shortest);
}

// Walks run by run: a run long enough to be a tone ends the signal where
// it starts when it is unlike what came before.
long long SignalScanner::SignalEnd(long long from, long long end, double ownTone) const noexcept {
  std::int64_t shortest = INT64_MAX, longest = 0;
  long long point = from;
  while (point < end && !IsGapPulse(point)) {
    ToneRun const run = MeasureTone(point, end);
    if (IsCarrierTone(point, run) && StartsNewTone(run.meanPulse, ownTone, shortest, longest, point - from)) {
      return point;
    }
    for (long long pulse = point; pulse < run.end; ++pulse) {
      shortest = std::min(shortest, Pulse(pulse));
      longest = std::max(longest, Pulse(pulse));
    }
    point = run.end;
  }
  return point;
}

}  // namespace BlockFinder_ns
