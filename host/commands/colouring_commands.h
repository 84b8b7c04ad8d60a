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

// Described by the meaning it gives ("carrier tone").
class ColourPulsesCommand : public DescribedCommand<ColourRangeEntry> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

class ColourPulsesSpecialColourCommand : public EngineCommand<SpecialColourEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

// Described by the computer family it decodes for ("ZX Spectrum").
class ColourPulsesForAComputerCommand : public DescribedCommand<DecodeRangeEntry> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

// Writing or reading the colours file; described by its report with the
// file's path as %1. Either way the colours then match the file.
class PulsesFileCommand : public DescribedCommand<PointColoursFileEntry> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
