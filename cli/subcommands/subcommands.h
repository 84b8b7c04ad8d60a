// The subcommands, each over one file. A failure raises FileFailure (or
// another std::exception) with its message; the runner reports it and goes
// on with the next file.
#pragma once

#include <ostream>
#include <string>

#include "command_line.h"
#include "engine_library.h"

namespace Cli_ns {

struct RunContext {
  EngineBinding_ns::EntryPoints const& engine;
  Invocation const& invocation;
  std::ostream& out;
};

enum class FileOutcome { Succeeded, BadChecksum };

FileOutcome RunInfo(RunContext const& context, std::string const& file);
FileOutcome RunBlocks(RunContext const& context, std::string const& file);
FileOutcome RunTZX(RunContext const& context, std::string const& file);
FileOutcome RunColour(RunContext const& context, std::string const& file);
FileOutcome RunConvert(RunContext const& context, std::string const& file);

}  // namespace Cli_ns
