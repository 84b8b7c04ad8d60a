// A test host: exports the host callbacks (from the test executable, which
// is linked with exported symbols), records every call, keeps one colour per
// pulse as the window does, can refuse chosen calls, and drives the real
// libTaprocore.so through dlopen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "taprocore.h"

namespace TestHost_ns {

// The engine's exports as resolved by name; an export the engine does not
// (yet) have is null.
struct Engine {
  void* handle = nullptr;
#define TAPROCORE_EXPORT_MEMBER(ReturnType, name, ...) decltype(&::name) name = nullptr;
  TAPROCORE_FOR_EACH_EXPORT(TAPROCORE_EXPORT_MEMBER)
#undef TAPROCORE_EXPORT_MEMBER
};

// Loads the engine once, hands it this program's handle, and returns it.
Engine const& TheEngine();

struct MeanValuesBar {
  std::int64_t wavelength;
  std::int32_t count;
  WaveCategory category;
  friend bool operator==(MeanValuesBar const&, MeanValuesBar const&) = default;
};

struct ColourSequenceCall {
  std::int64_t firstPoint;
  std::vector<ColourAndLengthOfRun> runs;
};

// What the host saw, and how it should answer.
struct Recorder {
  // Every callback, by name, in call order.
  std::vector<std::string> calls;

  // The window's state.
  std::vector<std::int64_t> chartValues;  // pulses entered
  std::vector<std::int32_t> colours;      // one per pulse, 0x00FFFF when entered
  std::vector<std::string> fileInfo;      // the twelve texts of the last summary
  bool obsoleteInformation = false;
  std::vector<MeanValuesBar> meanValuesBars;
  std::vector<std::string> messages;  // UIShowMessage texts
  std::vector<std::int64_t> pointColourReads;
  std::vector<ColourSequenceCall> colourSequenceCalls;
  std::vector<::PulseRange> colourToPointsRanges;
  int progressSteps = 0;

  // Refusals: the 1-based number of the call to refuse, and the text.
  std::optional<int> refuseChartValueCall;
  std::optional<int> refuseMeanValuesBarCall;
  bool refuseFileInfo = false;
  std::string refusalText = "Refused by the test host";

  void Reset() { *this = Recorder{}; }
  int CountOf(std::string const& name) const;
};

Recorder& Host();

// Convenience: open a tape through the export, after clearing the window
// as the real host does before an opening.
FileOpeningResult OpenTape(std::string const& path);

}  // namespace TestHost_ns
