// Time and position: the seconds box check, going to a time or a sample,
// the time above the chart page, and the figures of the range.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using EntryPoints = EngineBinding_ns::EntryPoints;

class TimeMaskEditChangeCommand : public EngineCommand<decltype(EntryPoints::TimeQuerierCheckTimeIsInRange)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class GoToTimeCommand : public EngineCommand<decltype(EntryPoints::TimeQuerierFindPointAtTime)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class GoToSampleCommand : public EngineCommand<decltype(EntryPoints::TimeQuerierFindPointAtSample)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class PulsesChartTimeUpdateCommand : public EngineCommand<decltype(EntryPoints::TimeQuerierDurationBeforePoint)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class RangeValuesSetCommand : public EngineCommand<decltype(EntryPoints::TimeQuerierDurationInSecondsAndSamples)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
