// What the engine's callbacks change in the window. The main window
// implements it and attaches itself while it exists; the exported callbacks
// only translate arguments and failures.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "taprocore.h"

namespace Callbacks_ns {

class CallbackWindowInterface {
 public:
  virtual ~CallbackWindowInterface() = default;
  virtual std::int32_t PointColour(std::int64_t point) const = 0;
  virtual void ShowPointColourStatus(QString const& status) = 0;
  virtual void HidePointColourStatus() = 0;
  virtual void SetColourToPoints(std::int64_t first, std::int64_t end, std::int32_t colour) = 0;
  virtual void SetColourSequenceToPoints(std::int64_t first, ColourRunsView const& runs) = 0;
  virtual void StartDataLoading() = 0;
  virtual void StepProgressBar() = 0;
  virtual void SetNewFileInfo(QStringList const& texts, bool obsoleteInformation) = 0;
  virtual void EnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count, std::int32_t colour) = 0;
  virtual void EnterValueInChart(std::int64_t pulseLength) = 0;
};

void AttachWindow(CallbackWindowInterface* window) noexcept;
void DetachWindow(CallbackWindowInterface const* window) noexcept;

// The colours of the analysis bars by wave category: short, medium, other.
std::int32_t AnalysisBarColour(WaveCategory category) noexcept;

// Stores a refusal text as the engine reads it: UTF-8, at most 399 bytes
// (never cutting a character), always terminated. Returns the buffer.
char const* StoreRefusal(QByteArray const& utf8Text) noexcept;

}  // namespace Callbacks_ns
