// Colouring a range (by meaning, with a chosen colour, or by decoding it for
// one computer family) and the point colours file.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using ColourRangeEntry = decltype(EngineBinding_ns::EntryPoints::PulseColourSetterColourPulsesGap);
using SpecialColourEntry = decltype(EngineBinding_ns::EntryPoints::PulseColourSetterColourPulsesSpecialColour);
using DecodeRangeEntry = decltype(EngineBinding_ns::EntryPoints::PulseColourSetterCouplePulsesSpectrum);
using PointColoursFileEntry = decltype(EngineBinding_ns::EntryPoints::PulseColourSetterSavePointColours);

class ColourPulsesCommand : public EngineCommand<ColourRangeEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class ColourPulsesSpecialColourCommand : public EngineCommand<SpecialColourEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class ColourPulsesForAComputerCommand : public EngineCommand<DecodeRangeEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class PulsesFileCommand : public EngineCommand<PointColoursFileEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
