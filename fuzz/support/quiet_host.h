// A host for fuzzing the engine's internals: accepts everything, keeps
// nothing but the count of pulses it was given, and answers every colour
// read from its table; asked to, it paints that table as the window does,
// noting a colour sent past the table's end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host_interface/host_interface.h"

namespace FuzzSupport_ns {

class QuietHost final : public HostInterface_ns::HostInterface {
 public:
  std::int64_t pulsesEntered = 0;
  std::vector<std::int32_t> colours;  // answers UIPointColour; points beyond it are 0
  bool keepColours = false;           // colour calls paint `colours`
  bool colouredOutside = false;       // a colour call reached points `colours` lacks

  void UIStartSavingPointColours() override {}
  void UIStartLoadingPointColours() override {}
  void UIFinishWithUsingPointColours() override {}
  void UIStepProgressBar() override {}
  void UIStartDataLoading() override {}
  std::int32_t UIPointColour(std::int64_t point) override {
    return point >= 0 && point < static_cast<std::int64_t>(colours.size()) ? colours[static_cast<std::size_t>(point)]
                                                                           : 0;
  }
  void UISetColourToPoints(::PulseRange const& range, std::int32_t colour) override {
    if (keepColours) Paint(range.Start, range.End - range.Start, colour);
  }
  void UISetColourSequenceToPoints(std::int64_t first, ::ColourRunsView const& runs) override {
    if (!keepColours) return;
    for (std::int64_t run = 0; run < runs.count; ++run) {
      Paint(first, runs.runs[run].quantity, runs.runs[run].colour);
      first += runs.runs[run].quantity;
    }
  }
  char const* UIEnterValueOnMeanValuesChart(std::int64_t, std::int32_t, WaveCategory) override { return nullptr; }
  char const* UISetNewFileInfo(char const* const*, bool) override { return nullptr; }
  char const* UIEnterValueInChart(std::int64_t) override {
    ++pulsesEntered;
    return nullptr;
  }
  void ShowMessageBox(std::string const&) noexcept override {}

 private:
  void Paint(std::int64_t first, std::int64_t quantity, std::int32_t colour) {
    if (first < 0 || quantity < 0 || first + quantity > static_cast<std::int64_t>(colours.size())) {
      colouredOutside = true;
      return;
    }
    std::fill_n(colours.begin() + first, quantity, colour);
  }
};

}  // namespace FuzzSupport_ns
