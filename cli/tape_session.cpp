#include "tape_session.h"

#include <algorithm>
#include <cctype>

#include "headless_host.h"
#include "shared_text.h"

namespace Cli_ns {

void RaiseIfFailed(char const* message) {
  HeadlessHost::The().Progress().Finish();
  if (message != nullptr) throw FileFailure(message);
}

bool IsWAVPath(std::string const& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".wav";
}

std::string WithExtension(std::string const& path, char const* extension) {
  auto const replaced = SharedText_ns::WithLastThreeCharactersReplaced(path, extension);
  if (!replaced) throw FileFailure("The file name is too short to name its " + std::string(extension) + " file");
  return *replaced;
}

void ConvertWAV(EngineBinding_ns::EntryPoints const& engine, ConversionOptions const& conversion,
                std::string const& wav) {
  HeadlessHost::The().Progress().Start("Converting", 100);
  std::uint8_t const removePhaseShift = conversion.removePhaseShift ? 1 : 0;
  if (conversion.highFrequency)
    RaiseIfFailed(engine.CSWFileCreatorCreateCSWFile(wav.c_str(), conversion.lowFrequency, *conversion.highFrequency,
                                                     removePhaseShift, conversion.signature.c_str()));
  else
    RaiseIfFailed(engine.CSWFileCreatorCreateCSWFileWithAutomaticLowPass(
        wav.c_str(), conversion.lowFrequency, removePhaseShift, conversion.signature.c_str()));
}

TapeSession::TapeSession(EngineBinding_ns::EntryPoints const& engine, ConversionOptions const& conversion)
    : engine(engine), conversion(conversion) {}

TapeSession::~TapeSession() = default;

void TapeSession::Open(std::string const& path) {
  std::string tape = path;
  if (IsWAVPath(path)) {
    // The recording is reached through a link in a private folder, where
    // the engine then writes the CSW file.
    conversionFolder = CliPlatform_ns::PrivateFolderBeside(path);
    std::string const link = conversionFolder->Path() + "recording.wav";
    CliPlatform_ns::LinkTo(path, link);
    ConvertWAV(engine, conversion, link);
    tape = WithExtension(link, "csw");
  }
  HeadlessHost::The().Clear();
  FileOpeningResult const opened = engine.TapeInformationProcessFileOpening(tape.c_str());
  RaiseIfFailed(opened.errorMessage);
}

::PulseRange TapeSession::WholeTape() const { return {0, HeadlessHost::The().PulseCount()}; }

}  // namespace Cli_ns
