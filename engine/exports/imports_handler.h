// The engine's side of the host callback binding: a table of the eleven
// functions the host program exports, looked up by name on the handle the
// host hands to SetExeHandle.
#pragma once

#include <memory>
#include <string>

#include "taprocore.h"

namespace ImportsForMP_ns {

// The host program's file name, as the binding messages name it.
inline constexpr char const* HostProgramFileName = "Taprolux";

class ImportsHandlerForMP {
 public:
  ImportsHandlerForMP();
  ~ImportsHandlerForMP();
  ImportsHandlerForMP(ImportsHandlerForMP&&) noexcept;
  ImportsHandlerForMP& operator=(ImportsHandlerForMP&&) noexcept;
  ImportsHandlerForMP(ImportsHandlerForMP const&) = delete;
  ImportsHandlerForMP& operator=(ImportsHandlerForMP const&) = delete;

  // Resolves the eleven callbacks in hostHandle (a dlopen handle). A missing
  // one is reported in a message box and ends the process with exit code 0.
  void LoadDLLs(void* hostHandle) const;

  UIStartSavingPointColoursFunction UIProxyStartSavingPointColoursFunctionPointer() const noexcept;
  UIStartLoadingPointColoursFunction UIProxyStartLoadingPointColoursFunctionPointer() const noexcept;
  UIFinishWithUsingPointColoursFunction UIProxyFinishWithUsingPointColoursFunctionPointer() const noexcept;
  UIStepProgressBarFunction UIProxyStepProgressBarFunctionPointer() const noexcept;
  UIStartDataLoadingFunction UIProxyStartDataLoadingFunctionPointer() const noexcept;
  UIPointColourFunction UIProxyGetPointColourFunctionPointer() const noexcept;
  UISetColourToPointsFunction UIProxySetColourToPointsFunctionPointer() const noexcept;
  UISetColourSequenceToPointsFunction UIProxySetColourSequenceToPointsFunctionPointer() const noexcept;
  UIEnterValueOnMeanValuesChartFunction UIProxyEnterValueOnMeanValuesChartFunctionPointer() const noexcept;
  UISetNewFileInfoFunction UIProxySetNewFileInfoFunctionPointer() const noexcept;
  UIEnterValueInChartFunction UIProxyEnterValueInChartFunctionPointer() const noexcept;
  // The optional twelfth callback; null when the host has none.
  UIShowMessageFunction UIProxyShowMessageFunctionPointer() const noexcept;

  struct Table;  // the eleven addresses (and the optional twelfth)

 private:
  std::unique_ptr<Table> table;
};

// The engine's one handler, built on first use.
ImportsHandlerForMP const& TheImportsHandler();

// A modal message raised inside the engine: through the host's UIShowMessage
// when it has one, else on stderr.
void ShowMessageBox(std::string const& text) noexcept;

// Raises std::runtime_error with the host's text when a callback refused.
void RaiseIfHostRefused(char const* refusal);

namespace Private_ns {
void CheckFunctionPointer(bool found, char const* name);
}  // namespace Private_ns

}  // namespace ImportsForMP_ns
