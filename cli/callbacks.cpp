// The callbacks the engine resolves by name in this program, exported with
// C linkage. Colour-file status and mean value bars have nothing to show
// here; warnings go to standard error.
#include <cstdio>
#include <exception>

#include "headless_host.h"
#include "refusal_text.h"

namespace {

using Cli_ns::HeadlessHost;

template <typename Work>
char const* Refusable(Work&& work) noexcept {
  try {
    work();
    return nullptr;
  } catch (std::exception const& failure) {
    return EngineBinding_ns::StoreRefusal(failure.what());
  }
}

}  // namespace

extern "C" {

TAPROCORE_API int32_t UIPointColour(int64_t point) noexcept { return HeadlessHost::The().PointColour(point); }

TAPROCORE_API void UIStartSavingPointColours(void) noexcept {}

TAPROCORE_API void UIStartLoadingPointColours(void) noexcept {}

TAPROCORE_API void UIFinishWithUsingPointColours(void) noexcept {}

TAPROCORE_API void UISetColourToPoints(const PulseRange* range, int32_t colour) noexcept {
  HeadlessHost::The().SetColourToPoints(range->Start, range->End, colour);
}

TAPROCORE_API void UISetColourSequenceToPoints(int64_t firstPoint, const ColourRunsView* runs) noexcept {
  HeadlessHost::The().SetColourSequenceToPoints(firstPoint, *runs);
}

TAPROCORE_API void UIStartDataLoading(void) noexcept {}

TAPROCORE_API void UIStepProgressBar(void) noexcept { HeadlessHost::The().Progress().Step(); }

TAPROCORE_API const char* UISetNewFileInfo(const char* const* texts, bool) noexcept {
  return Refusable([&] { HeadlessHost::The().SetNewFileInfo(texts); });
}

TAPROCORE_API const char* UIEnterValueOnMeanValuesChart(int64_t, int32_t, WaveCategory) noexcept { return nullptr; }

TAPROCORE_API const char* UIEnterValueInChart(int64_t pulseLength) noexcept {
  return Refusable([&] { HeadlessHost::The().EnterValueInChart(pulseLength); });
}

TAPROCORE_API void UIShowMessage(const char* text) noexcept {
  HeadlessHost::The().Progress().Finish();
  std::fprintf(stderr, "taprolux-cli: %s\n", text);
}

}  // extern "C"
