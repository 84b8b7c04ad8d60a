#include "file_runner.h"

#include <array>
#include <cstdio>
#include <exception>

#include "found_blocks_text.h"
#include "headless_host.h"
#include "subcommands/subcommands.h"

namespace Cli_ns {

using namespace FoundBlocksText_ns;

namespace {

using SubcommandFunction = FileOutcome (*)(RunContext const&, std::string const&);

// By Subcommand.
constexpr std::array<SubcommandFunction, 5> SubcommandFunctions{RunInfo, RunBlocks, RunTZX, RunColour, RunConvert};

void ReportFailure(std::string const& file, char const* message) {
  HeadlessHost::The().Progress().Finish();
  std::fprintf(stderr, "taprolux-cli: %s: %s\n", file.c_str(), message);
}

}  // namespace

int RunFiles(EngineBinding_ns::EntryPoints const& engine, Invocation const& invocation, std::ostream& out) {
  RunContext const context{engine, invocation, out};
  SubcommandFunction const run = SubcommandFunctions[static_cast<std::size_t>(invocation.subcommand)];
  bool const json = invocation.json;
  int status = ExitSucceeded;
  if (json) out << '[';
  for (std::size_t index = 0; index < invocation.files.size(); ++index) {
    std::string const& file = invocation.files[index];
    if (json) out << (index == 0 ? "\n" : ",\n");
    try {
      if (run(context, file) == FileOutcome::BadChecksum) status = ExitFailed;
    } catch (std::exception const& failure) {
      ReportFailure(file, failure.what());
      if (json) WriteJSONFailure(out, file, failure.what());
      status = ExitFailed;
    }
    out.flush();
  }
  if (json) out << "\n]\n";
  return status;
}

}  // namespace Cli_ns
