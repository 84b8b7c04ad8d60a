// What the engine needs from the program that loaded it: the eleven
// callbacks and a message box. The callback binding implements it over the
// functions the host exports; engine objects that talk to the host are given
// one at construction, so unit tests can hand them a plain fake.
#pragma once

#include <cstdint>
#include <string>

#include "taprocore.h"

namespace HostInterface_ns {

class HostInterface {
 public:
  virtual ~HostInterface() = default;

  virtual void UIStartSavingPointColours() = 0;
  virtual void UIStartLoadingPointColours() = 0;
  virtual void UIFinishWithUsingPointColours() = 0;
  virtual void UIStepProgressBar() = 0;
  virtual void UIStartDataLoading() = 0;
  virtual std::int32_t UIPointColour(std::int64_t point) = 0;
  virtual void UISetColourToPoints(::PulseRange const& range, std::int32_t colour) = 0;
  virtual void UISetColourSequenceToPoints(std::int64_t firstPoint, ::ColourRunsView const& runs) = 0;
  // These three return null when the host took the value, else why it refused.
  virtual char const* UIEnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count,
                                                    ::WaveCategory category) = 0;
  virtual char const* UISetNewFileInfo(char const* const* texts, bool obsoleteInformation) = 0;
  virtual char const* UIEnterValueInChart(std::int64_t pulseLength) = 0;

  // A modal message raised inside the engine.
  virtual void ShowMessageBox(std::string const& text) noexcept = 0;
};

// Raises std::runtime_error with the host's text when a callback refused.
void RaiseIfHostRefused(char const* refusal);

}  // namespace HostInterface_ns
