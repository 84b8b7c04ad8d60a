#include "headless_host.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace Cli_ns {

namespace {

// Every pulse starts in the gap colour, as in the window.
constexpr std::int32_t UncolouredColour = 0x00FFFF;

}  // namespace

HeadlessHost& HeadlessHost::The() {
  static HeadlessHost host;
  return host;
}

void HeadlessHost::Clear() {
  pulses.clear();
  colours.clear();
  summary = {};
  expectedPulses = 0;
}

std::int32_t HeadlessHost::PointColour(std::int64_t point) const {
  return InTape(point) ? colours[static_cast<std::size_t>(point)] : UncolouredColour;
}

void HeadlessHost::SetColourToPoints(std::int64_t first, std::int64_t end, std::int32_t colour) {
  for (std::int64_t point = std::max<std::int64_t>(first, 0); point < end && InTape(point); ++point)
    colours[static_cast<std::size_t>(point)] = colour;
}

void HeadlessHost::SetColourSequenceToPoints(std::int64_t first, ColourRunsView const& runs) {
  std::int64_t point = first;
  for (std::int64_t run = 0; run < runs.count; ++run) {
    SetColourToPoints(point, point + runs.runs[run].quantity, runs.runs[run].colour);
    point += runs.runs[run].quantity;
  }
}

void HeadlessHost::SetNewFileInfo(char const* const* texts) {
  for (std::size_t index = 0; index < SummaryTextCount; ++index) summary[index] = texts[index];
  // The count comes before the pulses: room for all of them at once.
  expectedPulses = NumberInText(summary[PulsesText]);
  pulses.clear();
  colours.clear();
  pulses.reserve(static_cast<std::size_t>(expectedPulses));
  colours.reserve(static_cast<std::size_t>(expectedPulses));
  progress.Start("Reading", expectedPulses);
}

void HeadlessHost::EnterValueInChart(std::int64_t pulseLength) {
  if (pulseLength < 0 || pulseLength > std::numeric_limits<std::uint32_t>::max())
    throw std::runtime_error("Pulse length " + std::to_string(pulseLength) + " out of range");
  if (PulseCount() >= expectedPulses)
    throw std::runtime_error("More pulses than the file summary states (" + std::to_string(expectedPulses) + ")");
  pulses.push_back(static_cast<std::uint32_t>(pulseLength));
  colours.push_back(UncolouredColour);
  progress.Advance(PulseCount());
}

std::int64_t NumberInText(std::string const& text) noexcept {
  std::int64_t number = 0;
  bool digits = false;
  for (char const c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (number > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return 0;
      number = number * 10 + (c - '0');
      digits = true;
    } else if (digits && c != ',' && c != '.' && c != ' ') {
      break;
    }
  }
  return number;
}

}  // namespace Cli_ns
