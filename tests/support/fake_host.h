// A plain host for unit tests of engine internals: implements the engine's
// host interface directly (no exported symbols, no dlsym), records what each
// callback was given, answers colour reads from its own table, and refuses
// the calls a test chooses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host_interface/host_interface.h"
#include "tape_information/file_information_texts.h"
#include "test_host.h"

namespace FakeHost_ns {

// The records the exported test host keeps, kept alike here.
using ChartBar = TestHost_ns::MeanValuesBar;
using ColourSequence = TestHost_ns::ColourSequenceCall;

struct ColouredRange {
  ::PulseRange range;
  std::int32_t colour;
};

class FakeHost final : public HostInterface_ns::HostInterface {
 public:
  // Every callback, by name, in call order.
  std::vector<std::string> calls;

  std::vector<std::string> fileInformation;  // the texts of the last summary
  bool obsoleteInformation = false;
  std::vector<std::int64_t> chartValues;  // pulses entered
  std::vector<ChartBar> chartBars;
  std::vector<ColourSequence> colourSequences;
  std::vector<ColouredRange> colouredRanges;
  std::vector<std::string> messages;
  std::vector<std::int64_t> pointColourReads;
  std::vector<std::int32_t> colours;  // answers UIPointColour; points beyond it are 0

  // Refusals, all answered with refusalText; for the chart, the 1-based
  // call refused.
  bool refuseFileInformation = false;
  std::optional<std::size_t> refusedChartValueCall;
  std::string refusalText = "Refused by the fake host";
  // Runs when the tape starts loading its pulses, after it counted them.
  std::function<void()> onStartDataLoading;

  void UIStartSavingPointColours() override { calls.push_back("UIStartSavingPointColours"); }
  void UIStartLoadingPointColours() override { calls.push_back("UIStartLoadingPointColours"); }
  void UIFinishWithUsingPointColours() override { calls.push_back("UIFinishWithUsingPointColours"); }
  void UIStepProgressBar() override { calls.push_back("UIStepProgressBar"); }
  void UIStartDataLoading() override {
    calls.push_back("UIStartDataLoading");
    if (onStartDataLoading) onStartDataLoading();
  }

  std::int32_t UIPointColour(std::int64_t point) override {
    calls.push_back("UIPointColour");
    pointColourReads.push_back(point);
    return point < static_cast<std::int64_t>(colours.size()) ? colours[static_cast<std::size_t>(point)] : 0;
  }

  void UISetColourToPoints(::PulseRange const& range, std::int32_t colour) override {
    calls.push_back("UISetColourToPoints");
    colouredRanges.push_back({range, colour});
  }

  void UISetColourSequenceToPoints(std::int64_t firstPoint, ::ColourRunsView const& runs) override {
    calls.push_back("UISetColourSequenceToPoints");
    colourSequences.push_back({firstPoint, {runs.runs, runs.runs + runs.count}});
  }

  char const* UIEnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count,
                                            WaveCategory category) override {
    calls.push_back("UIEnterValueOnMeanValuesChart");
    chartBars.push_back({wavelength, count, category});
    return nullptr;
  }

  char const* UISetNewFileInfo(char const* const* texts, bool obsolete) override {
    calls.push_back("UISetNewFileInfo");
    if (refuseFileInformation) return refusalText.c_str();
    fileInformation.assign(texts, texts + TapeInformation_ns::Private_ns::NumberOfFileInformationTexts);
    obsoleteInformation = obsolete;
    return nullptr;
  }

  char const* UIEnterValueInChart(std::int64_t pulseLength) override {
    calls.push_back("UIEnterValueInChart");
    if (refusedChartValueCall == chartValues.size() + 1) return refusalText.c_str();
    chartValues.push_back(pulseLength);
    return nullptr;
  }

  void ShowMessageBox(std::string const& text) noexcept override { messages.push_back(text); }

  long long CountOf(std::string const& name) const {
    long long count = 0;
    for (std::string const& call : calls) count += call == name ? 1 : 0;
    return count;
  }
};

}  // namespace FakeHost_ns
