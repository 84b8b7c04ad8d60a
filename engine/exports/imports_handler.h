// The engine's side of the host callback binding: a table of the eleven
// functions the host program exports, looked up by name on the handle the
// host hands to SetExeHandle, serving as the engine's host.
#pragma once

#include <memory>
#include <string>

#include "host_interface/host_interface.h"
#include "taprocore.h"

namespace ImportsForMP_ns {

// The host program's file name, as the binding messages name it.
inline constexpr char const* HostProgramFileName = "Taprolux";

class ImportsHandlerForMP final : public HostInterface_ns::HostInterface {
 public:
  ImportsHandlerForMP();
  ~ImportsHandlerForMP() override;
  ImportsHandlerForMP(ImportsHandlerForMP&&) noexcept;
  ImportsHandlerForMP& operator=(ImportsHandlerForMP&&) noexcept;
  ImportsHandlerForMP(ImportsHandlerForMP const&) = delete;
  ImportsHandlerForMP& operator=(ImportsHandlerForMP const&) = delete;

  // Resolves the eleven callbacks in hostHandle (a dlopen handle). A missing
  // one is reported in a message box and ends the process with exit code 0.
  void LoadDLLs(void* hostHandle);

  void UIStartSavingPointColours() override;
  void UIStartLoadingPointColours() override;
  void UIFinishWithUsingPointColours() override;
  void UIStepProgressBar() override;
  void UIStartDataLoading() override;
  std::int32_t UIPointColour(std::int64_t point) override;
  void UISetColourToPoints(::PulseRange const& range, std::int32_t colour) override;
  void UISetColourSequenceToPoints(std::int64_t firstPoint, ::ColourRunsView const& runs) override;
  char const* UIEnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count,
                                            ::WaveCategory category) override;
  char const* UISetNewFileInfo(char const* const* texts, bool obsoleteInformation) override;
  char const* UIEnterValueInChart(std::int64_t pulseLength) override;

  // Through the host's optional UIShowMessage when it has one, else on stderr.
  void ShowMessageBox(std::string const& text) noexcept override;

  struct Table;  // the eleven addresses (and the optional twelfth)

 private:
  std::unique_ptr<Table> table;
};

namespace Private_ns {
void CheckFunctionPointer(bool found, char const* name);
}  // namespace Private_ns

}  // namespace ImportsForMP_ns
