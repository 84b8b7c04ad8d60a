// Opening one tape for a subcommand: a CSW or TAP file directly, a WAV
// recording by converting it first into a private folder beside it (so the
// user's folder gets no CSW file it did not ask for).
#pragma once

#include <memory>
#include <string>

#include "command_line.h"
#include "engine_library.h"
#include "platform/output_files.h"

namespace Cli_ns {

// A file that failed, with the engine's message (or ours).
class FileFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises the engine's message, if any.
void RaiseIfFailed(char const* message);

bool IsWAVPath(std::string const& path);
// The path with its last three characters replaced (tape.wav to tape.csw).
std::string WithExtension(std::string const& path, char const* extension);

class TapeSession {
 public:
  TapeSession(EngineBinding_ns::EntryPoints const& engine, ConversionOptions const& conversion);
  ~TapeSession();

  // Opens the tape; throws FileFailure.
  void Open(std::string const& path);
  ::PulseRange WholeTape() const;

 private:
  EngineBinding_ns::EntryPoints const& engine;
  ConversionOptions const& conversion;
  std::unique_ptr<FileBeside_ns::PrivateDirectory> conversionFolder;
};

// Converts one WAV file into the CSW file beside it (as the engine names
// it); throws FileFailure.
void ConvertWAV(EngineBinding_ns::EntryPoints const& engine, ConversionOptions const& conversion,
                std::string const& wav);

}  // namespace Cli_ns
