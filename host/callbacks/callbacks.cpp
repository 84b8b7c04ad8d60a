// The eleven callbacks the engine resolves by name in this program (and the
// optional message box), exported with C linkage.
#include <QStringList>

#include <array>
#include <string_view>

#include "application/messages.h"
#include "application/ui_exception.h"
#include "callbacks/callback_window.h"
#include "refusal_text.h"

namespace Callbacks_ns {

namespace Private_ns {

constexpr int FileInfoTextCount = 12;
constexpr std::array<std::int32_t, 3> AnalysisColours{0xFFFFFF, 0xA4A0A0, 0x000000};

// Set before any callback can come (constant-initialised): the loading
// callback reads it once a pulse.
constinit CallbackWindowInterface* attachedWindow = nullptr;

// The engine calls back only while a command of the attached window runs.
inline CallbackWindowInterface& TheWindow() noexcept { return *attachedWindow; }

// Runs work for a callback that can refuse: any failure becomes its text.
template <typename Work>
char const* Refusable(Work&& work) noexcept {
  try {
    work();
    return nullptr;
  } catch (HostApplication_ns::UIException const& failure) {
    return StoreRefusal(failure.Text().toUtf8());
  } catch (std::exception const& failure) {
    return StoreRefusal(QByteArray(failure.what()));
  }
}

}  // namespace Private_ns

void AttachWindow(CallbackWindowInterface* window) noexcept { Private_ns::attachedWindow = window; }

void DetachWindow(CallbackWindowInterface const* window) noexcept {
  if (Private_ns::attachedWindow == window) Private_ns::attachedWindow = nullptr;
}

std::int32_t AnalysisBarColour(WaveCategory category) noexcept {
  auto const index = static_cast<std::int8_t>(category);
  return index == ShortWaveCategory || index == MediumWaveCategory
             ? Private_ns::AnalysisColours[static_cast<std::size_t>(index)]
             : Private_ns::AnalysisColours[2];
}

char const* StoreRefusal(QByteArray const& utf8Text) noexcept {
  return EngineBinding_ns::StoreRefusal(
      std::string_view(utf8Text.constData(), static_cast<std::size_t>(utf8Text.size())));
}

}  // namespace Callbacks_ns

using Callbacks_ns::Private_ns::TheWindow;

extern "C" {

int32_t UIPointColour(int64_t point) noexcept { return TheWindow().PointColour(point); }

void UIStartSavingPointColours(void) noexcept { TheWindow().ShowPointColourStatus(QStringLiteral("SAVING COLOURS")); }

void UIStartLoadingPointColours(void) noexcept { TheWindow().ShowPointColourStatus(QStringLiteral("LOADING COLOURS")); }

void UIFinishWithUsingPointColours(void) noexcept { TheWindow().HidePointColourStatus(); }

void UISetColourToPoints(const PulseRange* range, int32_t colour) noexcept {
  TheWindow().SetColourToPoints(range->Start, range->End, colour);
}

void UISetColourSequenceToPoints(int64_t firstPoint, const ColourRunsView* runs) noexcept {
  TheWindow().SetColourSequenceToPoints(firstPoint, *runs);
}

void UIStartDataLoading(void) noexcept { TheWindow().StartDataLoading(); }

void UIStepProgressBar(void) noexcept { TheWindow().StepProgressBar(); }

const char* UISetNewFileInfo(const char* const* texts, bool obsoleteInformation) noexcept {
  return Callbacks_ns::Private_ns::Refusable([&] {
    QStringList copies;
    for (int index = 0; index < Callbacks_ns::Private_ns::FileInfoTextCount; ++index)
      copies.append(QString::fromUtf8(texts[index]));
    TheWindow().SetNewFileInfo(copies, obsoleteInformation);
  });
}

const char* UIEnterValueOnMeanValuesChart(int64_t wavelength, int32_t count, WaveCategory category) noexcept {
  return Callbacks_ns::Private_ns::Refusable(
      [&] { TheWindow().EnterValueOnMeanValuesChart(wavelength, count, Callbacks_ns::AnalysisBarColour(category)); });
}

const char* UIEnterValueInChart(int64_t pulseLength) noexcept {
  return Callbacks_ns::Private_ns::Refusable([&] { TheWindow().EnterValueInChart(pulseLength); });
}

void UIShowMessage(const char* text) noexcept {
  // Warnings may come before any command runs (while binding), so they go
  // straight to a message box rather than through the window.
  HostMessages_ns::ShowWarning(QString::fromUtf8(text));
}

}  // extern "C"
