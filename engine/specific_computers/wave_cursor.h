// The walk every decoder makes over its range, wave by wave, and the runs it
// collects on the way; the runs reach the host in one call at the end, so a
// decoding that fails colours nothing.
#pragma once

#include <algorithm>

#include "colour_basics/colour_runs.h"
#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace SpecificComputers_ns::Private_ns {

class WaveCursor {
 public:
  explicit WaveCursor(TapeInformation_ns::PulseIterRange const& range) noexcept
      : position(range.first), end(TapeInformation_ns::MakeWaveIterRange(range).second), pulsesEnd(range.second) {}

  // Whole waves from here to the end of the range.
  long long Remaining() const noexcept { return end - position; }
  bool AtEnd() const noexcept { return position.QueryAdaptee() == pulsesEnd; }
  // Decoding stops quietly: nothing more is read.
  void MoveToEnd() noexcept { position = TapeInformation_ns::WaveFromPulsesConstIter(pulsesEnd); }
  void Advance(long long waves) noexcept { position += waves; }
  // The first pulse of the next wave.
  TapeInformation_ns::PulseConstIter PulsePosition() const noexcept { return position.QueryAdaptee(); }

  std::int64_t Wave(long long offset = 0) const noexcept { return position[offset]; }
  // The first pulse of the wave offset waves on (offset < Remaining()).
  TapeInformation_ns::PulseConstIter PulseOfWave(long long offset) const noexcept {
    return PulsePosition() + 2 * offset;
  }
  // Whether each of the next count waves passes the test (count <= Remaining()).
  template <class Test>
  bool NextWavesAre(long long count, Test test) const {
    return std::all_of(position, position + count, test);
  }
  TapeInformation_ns::WaveIterRange NextWaves(long long count) const noexcept { return {position, position + count}; }

 private:
  TapeInformation_ns::WaveFromPulsesConstIter position, end;
  TapeInformation_ns::PulseConstIter pulsesEnd;
};

// Runs of whole waves (or of single pulses), sent to the host from the range's first point.
class DecodedRuns {
 public:
  DecodedRuns(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
              TapeInformation_ns::PulseIterRange const& range)
      : host(&host), firstPoint(TapeInformation_ns::MakeIndexFromIter(tape, range.first)) {}

  void Reserve(unsigned long long runs) { container.Reserve(runs); }
  void Add(int colour, long long waves) { AddPulses(colour, 2 * waves); }
  void AddPulses(int colour, long long pulses) { container.PushBack({colour, pulses}); }
  void Send() {
    container.SendToGUIStartingAtAPoint(*host, firstPoint);
    container.Clear();
  }

 private:
  HostInterface_ns::HostInterface* host;
  long long firstPoint;
  PulseColour_ns::ColourRunContainer container;
};

}  // namespace SpecificComputers_ns::Private_ns
