#include "exports/imports_handler.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "platform/dynamic_library.h"

namespace ImportsForMP_ns {

struct ImportsHandlerForMP::Table {
  UIStartSavingPointColoursFunction startSavingPointColours = nullptr;
  UIStartLoadingPointColoursFunction startLoadingPointColours = nullptr;
  UIFinishWithUsingPointColoursFunction finishWithUsingPointColours = nullptr;
  UIStepProgressBarFunction stepProgressBar = nullptr;
  UIStartDataLoadingFunction startDataLoading = nullptr;
  UIPointColourFunction pointColour = nullptr;
  UISetColourToPointsFunction setColourToPoints = nullptr;
  UISetColourSequenceToPointsFunction setColourSequenceToPoints = nullptr;
  UIEnterValueOnMeanValuesChartFunction enterValueOnMeanValuesChart = nullptr;
  UISetNewFileInfoFunction setNewFileInfo = nullptr;
  UIEnterValueInChartFunction enterValueInChart = nullptr;
  UIShowMessageFunction showMessage = nullptr;
};

namespace {

// One lookup: the name in the host module and the table entry it fills.
struct CallbackLookup {
  char const* name;
  void (*store)(ImportsHandlerForMP::Table&, void*);
};

template <class Function, Function ImportsHandlerForMP::Table::*Entry>
void StoreEntry(ImportsHandlerForMP::Table& table, void* address) {
  table.*Entry = reinterpret_cast<Function>(address);
}

#define TAPROCORE_LOOKUP(name, member) \
  CallbackLookup { #name, &StoreEntry<name##Function, &ImportsHandlerForMP::Table::member> }

}  // namespace

// The order in which the names are looked up; the first missing one stops it.
struct CallbackLookupOrder {
  static constexpr CallbackLookup lookups[] = {
      TAPROCORE_LOOKUP(UIEnterValueInChart, enterValueInChart),
      TAPROCORE_LOOKUP(UIEnterValueOnMeanValuesChart, enterValueOnMeanValuesChart),
      TAPROCORE_LOOKUP(UIFinishWithUsingPointColours, finishWithUsingPointColours),
      TAPROCORE_LOOKUP(UIPointColour, pointColour),
      TAPROCORE_LOOKUP(UISetColourSequenceToPoints, setColourSequenceToPoints),
      TAPROCORE_LOOKUP(UISetColourToPoints, setColourToPoints),
      TAPROCORE_LOOKUP(UISetNewFileInfo, setNewFileInfo),
      TAPROCORE_LOOKUP(UIStartDataLoading, startDataLoading),
      TAPROCORE_LOOKUP(UIStartLoadingPointColours, startLoadingPointColours),
      TAPROCORE_LOOKUP(UIStartSavingPointColours, startSavingPointColours),
      TAPROCORE_LOOKUP(UIStepProgressBar, stepProgressBar),
  };
};
#undef TAPROCORE_LOOKUP

ImportsHandlerForMP::ImportsHandlerForMP() : table(std::make_unique<Table>()) {}
ImportsHandlerForMP::~ImportsHandlerForMP() = default;
ImportsHandlerForMP::ImportsHandlerForMP(ImportsHandlerForMP&&) noexcept = default;
ImportsHandlerForMP& ImportsHandlerForMP::operator=(ImportsHandlerForMP&&) noexcept = default;

void ImportsHandlerForMP::LoadDLLs(void* hostHandle) const {
  try {
    // The optional message callback first, so that a missing required
    // callback can itself be reported through the host.
    table->showMessage =
        reinterpret_cast<UIShowMessageFunction>(Platform_ns::FindSymbol(hostHandle, "UIShowMessage"));
    for (CallbackLookup const& lookup : CallbackLookupOrder::lookups) {
      void* address = Platform_ns::FindSymbol(hostHandle, lookup.name);
      lookup.store(*table, address);
      Private_ns::CheckFunctionPointer(address != nullptr, lookup.name);
    }
  } catch (std::exception const& failure) {
    ShowMessageBox(std::string(failure.what()) + ".");
    std::exit(0);
  }
}

UIStartSavingPointColoursFunction ImportsHandlerForMP::UIProxyStartSavingPointColoursFunctionPointer() const noexcept {
  return table->startSavingPointColours;
}
UIStartLoadingPointColoursFunction ImportsHandlerForMP::UIProxyStartLoadingPointColoursFunctionPointer() const noexcept {
  return table->startLoadingPointColours;
}
UIFinishWithUsingPointColoursFunction ImportsHandlerForMP::UIProxyFinishWithUsingPointColoursFunctionPointer()
    const noexcept {
  return table->finishWithUsingPointColours;
}
UIStepProgressBarFunction ImportsHandlerForMP::UIProxyStepProgressBarFunctionPointer() const noexcept {
  return table->stepProgressBar;
}
UIStartDataLoadingFunction ImportsHandlerForMP::UIProxyStartDataLoadingFunctionPointer() const noexcept {
  return table->startDataLoading;
}
UIPointColourFunction ImportsHandlerForMP::UIProxyGetPointColourFunctionPointer() const noexcept {
  return table->pointColour;
}
UISetColourToPointsFunction ImportsHandlerForMP::UIProxySetColourToPointsFunctionPointer() const noexcept {
  return table->setColourToPoints;
}
UISetColourSequenceToPointsFunction ImportsHandlerForMP::UIProxySetColourSequenceToPointsFunctionPointer()
    const noexcept {
  return table->setColourSequenceToPoints;
}
UIEnterValueOnMeanValuesChartFunction ImportsHandlerForMP::UIProxyEnterValueOnMeanValuesChartFunctionPointer()
    const noexcept {
  return table->enterValueOnMeanValuesChart;
}
UISetNewFileInfoFunction ImportsHandlerForMP::UIProxySetNewFileInfoFunctionPointer() const noexcept {
  return table->setNewFileInfo;
}
UIEnterValueInChartFunction ImportsHandlerForMP::UIProxyEnterValueInChartFunctionPointer() const noexcept {
  return table->enterValueInChart;
}
UIShowMessageFunction ImportsHandlerForMP::UIProxyShowMessageFunctionPointer() const noexcept {
  return table->showMessage;
}

ImportsHandlerForMP const& TheImportsHandler() {
  static ImportsHandlerForMP const importsHandlerForMP;
  return importsHandlerForMP;
}

void ShowMessageBox(std::string const& text) noexcept {
  if (UIShowMessageFunction show = TheImportsHandler().UIProxyShowMessageFunctionPointer()) {
    show(text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
  }
}

void RaiseIfHostRefused(char const* refusal) {
  if (refusal != nullptr) throw std::runtime_error(refusal);
}

namespace Private_ns {
void CheckFunctionPointer(bool found, char const* name) {
  if (found) return;
  throw std::logic_error(std::string("Could not find required function ") + name + " in " + HostProgramFileName);
}
}  // namespace Private_ns

}  // namespace ImportsForMP_ns
