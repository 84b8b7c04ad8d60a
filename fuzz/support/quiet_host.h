// A host for fuzzing the engine's internals: accepts everything, keeps
// nothing but the count of pulses it was given, and answers every colour
// read from a fixed table.
#pragma once

#include <cstdint>
#include <vector>

#include "host_interface/host_interface.h"

namespace FuzzSupport_ns {

class QuietHost final : public HostInterface_ns::HostInterface {
 public:
  std::int64_t pulsesEntered = 0;
  std::vector<std::int32_t> colours;  // answers UIPointColour; points beyond it are 0

  void UIStartSavingPointColours() override {}
  void UIStartLoadingPointColours() override {}
  void UIFinishWithUsingPointColours() override {}
  void UIStepProgressBar() override {}
  void UIStartDataLoading() override {}
  std::int32_t UIPointColour(std::int64_t point) override {
    return point >= 0 && point < static_cast<std::int64_t>(colours.size()) ? colours[static_cast<std::size_t>(point)]
                                                                           : 0;
  }
  void UISetColourToPoints(::PulseRange const&, std::int32_t) override {}
  void UISetColourSequenceToPoints(std::int64_t, ::ColourRunsView const&) override {}
  char const* UIEnterValueOnMeanValuesChart(std::int64_t, std::int32_t, WaveCategory) override { return nullptr; }
  char const* UISetNewFileInfo(char const* const*, bool) override { return nullptr; }
  char const* UIEnterValueInChart(std::int64_t) override {
    ++pulsesEntered;
    return nullptr;
  }
  void ShowMessageBox(std::string const&) noexcept override {}
};

}  // namespace FuzzSupport_ns
