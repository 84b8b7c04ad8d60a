// What the engine's callbacks change in a host without a window: the pulses
// of the open tape, one colour per pulse, the summary texts and a progress
// bar. The exported callbacks forward here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progress_bar.h"
#include "taprocore.h"

namespace Cli_ns {

inline constexpr std::size_t SummaryTextCount = 12;
// Where the summary texts stand, by their index in the engine's list.
inline constexpr std::size_t PathText = 0;
inline constexpr std::size_t PulsesText = 4;

class HeadlessHost {
 public:
  // The one host of the process, which the callbacks reach.
  static HeadlessHost& The();

  // Before an opening, as the window clears itself.
  void Clear();

  std::int64_t PulseCount() const { return static_cast<std::int64_t>(pulses.size()); }
  std::array<std::string, SummaryTextCount> const& Summary() const { return summary; }
  ProgressBar& Progress() { return progress; }

  // The callbacks' work.
  std::int32_t PointColour(std::int64_t point) const;
  void SetColourToPoints(std::int64_t first, std::int64_t end, std::int32_t colour);
  void SetColourSequenceToPoints(std::int64_t first, ColourRunsView const& runs);
  void SetNewFileInfo(char const* const* texts);
  // Throws when a pulse does not fit, or more pulses come than announced.
  void EnterValueInChart(std::int64_t pulseLength);

 private:
  HeadlessHost() = default;
  bool InTape(std::int64_t point) const { return point >= 0 && point < PulseCount(); }

  // Lengths fit 32 bits in every format the engine reads.
  std::vector<std::uint32_t> pulses;
  std::vector<std::int32_t> colours;
  std::array<std::string, SummaryTextCount> summary;
  std::int64_t expectedPulses = 0;
  ProgressBar progress;
};

// The number in a summary text such as "1,234,567"; 0 when there is none.
std::int64_t NumberInText(std::string const& text) noexcept;

}  // namespace Cli_ns
