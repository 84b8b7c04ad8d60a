// Mean wave statistics of a range: one, two or three wave classes.
#pragma once

#include <vector>

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using EntryPoints = EngineBinding_ns::EntryPoints;

// Prepares the statistics page, lets the class fill it, then shows the
// chart of wavelength counts.
class WavelengthMeansCommand : public CommandPattern_ns::Command {
 public:
  explicit WavelengthMeansCommand(MainWindow_ns::MainWindow& window) : window(window) {}
  void Execute() final;

 protected:
  virtual void DoExecute() = 0;
  // Shows the classes: the first in "Short wave", then "Medium wave" when
  // two remain, and the last in "Long wave".
  void ShowMeanWaveFacts(std::vector<MeanWavelengthInfo> const& classes);
  // Says in the status bar how many classes were measured in the range.
  void ReportClasses(::PulseRange const& range, int classes);
  MainWindow_ns::MainWindow& window;

 private:
  void Prepare();
  void Finish();
};

// A class count with the one engine entry point it calls.
template <typename EntryPoint>
class MeansCommand : public WavelengthMeansCommand {
 public:
  MeansCommand(MainWindow_ns::MainWindow& window, EntryPoint entry) : WavelengthMeansCommand(window), entry(entry) {}

 protected:
  EntryPoint entry;
};

class Calculate1WaveMeansCommand
    : public MeansCommand<decltype(EntryPoints::MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart)> {
 public:
  using MeansCommand::MeansCommand;

 private:
  void DoExecute() override;
};

class Calculate2WaveMeansCommand
    : public MeansCommand<decltype(EntryPoints::MeanValuesFinderFindMeanBinaryWavelengths)> {
 public:
  using MeansCommand::MeansCommand;

 private:
  void DoExecute() override;
};

class Calculate3WaveMeansCommand
    : public MeansCommand<decltype(EntryPoints::MeanValuesFinderFindMeanTernaryWavelengths)> {
 public:
  using MeansCommand::MeansCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
