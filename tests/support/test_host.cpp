#include "test_host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace TestHost_ns {

namespace {

constexpr std::int32_t EnteredPulseColour = 0x00FFFF;

Engine LoadEngine() {
  Engine engine;
  engine.handle = dlopen(TAPROCORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (engine.handle == nullptr) {
    std::fprintf(stderr, "Cannot load %s: %s\n", TAPROCORE_LIBRARY_PATH, dlerror());
    std::abort();
  }
#define TAPROCORE_RESOLVE(ReturnType, name, ...) \
  engine.name = reinterpret_cast<decltype(&::name)>(dlsym(engine.handle, #name));
  TAPROCORE_FOR_EACH_EXPORT(TAPROCORE_RESOLVE)
#undef TAPROCORE_RESOLVE
  engine.SetExeHandle(dlopen(nullptr, RTLD_NOW));
  return engine;
}

char const* Refusal(std::optional<int> const& refusedCall, std::size_t callNumber) {
  if (refusedCall && static_cast<std::size_t>(*refusedCall) == callNumber) return Host().refusalText.c_str();
  return nullptr;
}

}  // namespace

Engine const& TheEngine() {
  static Engine const engine = LoadEngine();
  return engine;
}

Recorder& Host() {
  static Recorder recorder;
  return recorder;
}

int Recorder::CountOf(std::string const& name) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

FileOpeningResult OpenTape(std::string const& path) {
  Engine const& engine = TheEngine();
  Recorder& host = Host();
  host.chartValues.clear();
  host.colours.clear();
  host.fileInfo.clear();
  FileOpeningResult const result = engine.TapeInformationProcessFileOpening(path.c_str());
  if (result.errorMessage != nullptr) {
    // The window drops the bars of a failed opening.
    host.chartValues.clear();
    host.colours.clear();
  }
  return result;
}

}  // namespace TestHost_ns

using TestHost_ns::Host;

extern "C" {

void UIStartSavingPointColours(void) noexcept { Host().calls.push_back("UIStartSavingPointColours"); }

void UIStartLoadingPointColours(void) noexcept { Host().calls.push_back("UIStartLoadingPointColours"); }

void UIFinishWithUsingPointColours(void) noexcept { Host().calls.push_back("UIFinishWithUsingPointColours"); }

void UIStepProgressBar(void) noexcept {
  Host().calls.push_back("UIStepProgressBar");
  ++Host().progressSteps;
}

void UIStartDataLoading(void) noexcept { Host().calls.push_back("UIStartDataLoading"); }

int32_t UIPointColour(int64_t point) noexcept {
  auto& host = Host();
  host.calls.push_back("UIPointColour");
  host.pointColourReads.push_back(point);
  return host.colours.at(static_cast<std::size_t>(point));
}

void UISetColourToPoints(const PulseRange* range, int32_t colour) noexcept {
  auto& host = Host();
  host.calls.push_back("UISetColourToPoints");
  host.colourToPointsRanges.push_back(*range);
  for (int64_t point = range->Start; point < range->End; ++point)
    host.colours.at(static_cast<std::size_t>(point)) = colour;
}

void UISetColourSequenceToPoints(int64_t firstPoint, const ColourRunsView* runs) noexcept {
  auto& host = Host();
  host.calls.push_back("UISetColourSequenceToPoints");
  TestHost_ns::ColourSequenceCall call{firstPoint, {runs->runs, runs->runs + runs->count}};
  int64_t point = firstPoint;
  for (ColourAndLengthOfRun const& run : call.runs) {
    for (int64_t i = 0; i < run.quantity; ++i, ++point) host.colours.at(static_cast<std::size_t>(point)) = run.colour;
  }
  host.colourSequenceCalls.push_back(std::move(call));
}

const char* UIEnterValueOnMeanValuesChart(int64_t wavelength, int32_t count, WaveCategory category) noexcept {
  auto& host = Host();
  host.calls.push_back("UIEnterValueOnMeanValuesChart");
  host.meanValuesBars.push_back({wavelength, count, category});
  return TestHost_ns::Refusal(host.refuseMeanValuesBarCall, host.meanValuesBars.size());
}

const char* UISetNewFileInfo(const char* const* texts, bool obsoleteInformation) noexcept {
  auto& host = Host();
  host.calls.push_back("UISetNewFileInfo");
  host.fileInfo.assign(texts, texts + 12);
  host.obsoleteInformation = obsoleteInformation;
  return host.refuseFileInfo ? host.refusalText.c_str() : nullptr;
}

const char* UIEnterValueInChart(int64_t pulseLength) noexcept {
  auto& host = Host();
  host.calls.push_back("UIEnterValueInChart");
  host.chartValues.push_back(pulseLength);
  host.colours.push_back(TestHost_ns::EnteredPulseColour);
  return TestHost_ns::Refusal(host.refuseChartValueCall, host.chartValues.size());
}

void UIShowMessage(const char* text) noexcept {
  Host().calls.push_back("UIShowMessage");
  Host().messages.emplace_back(text);
}

}  // extern "C"
