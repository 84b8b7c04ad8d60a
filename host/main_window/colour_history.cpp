#include "main_window/colour_history.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace MainWindow_ns {

namespace {

// Runs change where the colour changes; a run longer than a run can hold
// is cut, which only the count of runs has to allow for.
std::size_t RunsIn(std::span<std::int32_t const> colours, std::int32_t before) {
  std::size_t changes = 0;
  for (std::int32_t const colour : colours) {
    changes += colour != before ? 1 : 0;
    before = colour;
  }
  return changes + colours.size() / std::numeric_limits<std::uint32_t>::max() + 1;
}

// The runs of the colours of [first, end), after those already there; room
// for them is made once, so that a tape's worth of runs is never copied.
template <typename Run>
void AppendColours(PulseSeries const& pulses, std::int64_t first, std::int64_t end, std::vector<Run>& runs) {
  std::span<std::int32_t const> const colours = pulses.Colours(first, end);
  if (colours.empty()) return;
  std::int32_t const last = runs.empty() ? ~colours.front() : runs.back().colour;
  runs.reserve(runs.size() + RunsIn(colours, last));
  for (std::int32_t const colour : colours) {
    if (!runs.empty() && runs.back().colour == colour &&
        runs.back().length < std::numeric_limits<decltype(Run::length)>::max())
      ++runs.back().length;
    else runs.push_back({colour, 1});
  }
}

}  // namespace

void ColourHistory::Begin() {
  if (depth++ > 0) return;
  open = {};
  settledInStep = false;
}

void ColourHistory::MarkSettled() {
  if (depth > 0) settledInStep = true;
  else settledAt = done;
}

void ColourHistory::BeforeChange(PulseSeries const& pulses, std::int64_t first, std::int64_t end) {
  end = std::min(end, pulses.Count());
  if (first >= end) return;
  if (depth == 0) {
    ForgetRedo();
    settledAt.reset();
    return;
  }
  // A command colouring bit by bit changes one stretch after another: they
  // join into one, so that a step keeps runs, not calls.
  if (open.stretches.empty() || open.stretches.back().end != first) open.stretches.push_back({first, first, {}});
  Stretch& stretch = open.stretches.back();
  AppendColours(pulses, first, end, stretch.runs);
  stretch.end = end;
}

void ColourHistory::End(QString const& description) {
  if (depth == 0 || --depth > 0) return;
  if (!open.stretches.empty()) {
    ForgetRedo();
    open.description = description;
    steps.push_back(std::exchange(open, {}));
    done = steps.size();
  }
  if (std::exchange(settledInStep, false)) settledAt = done;
}

void ColourHistory::ForgetRedo() {
  steps.resize(done);
  if (settledAt > done) settledAt.reset();
}

void ColourHistory::SwapColours(PulseSeries& pulses, Stretch& stretch) {
  std::vector<Run> now;
  AppendColours(pulses, stretch.first, stretch.end, now);
  std::int64_t point = stretch.first;
  for (Run const& run : stretch.runs) {
    pulses.SetColour(point, point + run.length, run.colour);
    point += run.length;
  }
  stretch.runs = std::move(now);
}

std::optional<QString> ColourHistory::Undo(PulseSeries& pulses) {
  if (!CanUndo()) return std::nullopt;
  Step& step = steps[--done];
  // Later changes first: each stretch goes back to what the one before left.
  for (auto stretch = step.stretches.rbegin(); stretch != step.stretches.rend(); ++stretch)
    SwapColours(pulses, *stretch);
  return step.description;
}

std::optional<QString> ColourHistory::Redo(PulseSeries& pulses) {
  if (!CanRedo()) return std::nullopt;
  Step& step = steps[done++];
  for (Stretch& stretch : step.stretches) SwapColours(pulses, stretch);
  return step.description;
}

void ColourHistory::Clear() {
  steps.clear();
  done = 0;
  settledAt = 0;
  open = {};
  depth = 0;
  settledInStep = false;
}

std::size_t ColourHistory::MemoryBytes() const {
  std::size_t bytes = steps.capacity() * sizeof(Step);
  for (Step const& step : steps) {
    bytes += step.stretches.capacity() * sizeof(Stretch) + static_cast<std::size_t>(step.description.capacity()) * 2;
    for (Stretch const& stretch : step.stretches) bytes += stretch.runs.capacity() * sizeof(Run);
  }
  return bytes;
}

}  // namespace MainWindow_ns
