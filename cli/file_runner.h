// Runs a subcommand over every file given: a file that fails is reported on
// standard error with its message and the rest go on. The exit status says
// whether all went well.
#pragma once

#include <ostream>

#include "command_line.h"
#include "engine_library.h"

namespace Cli_ns {

inline constexpr int ExitSucceeded = 0;
inline constexpr int ExitFailed = 1;  // a file failed, or a block has a bad checksum
inline constexpr int ExitUsage = 2;

int RunFiles(EngineBinding_ns::EntryPoints const& engine, Invocation const& invocation, std::ostream& out);

}  // namespace Cli_ns
