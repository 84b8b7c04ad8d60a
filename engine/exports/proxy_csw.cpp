// Proxy methods of the WAV to CSW conversion and its cancel.
#include <optional>
#include <string>
#include <utility>

#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"
#include "output_file_creation/csw_format/csw_file_creator.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

// No text at all is taken as an empty one, which the creator refuses or
// accepts as it would "".
std::string TextOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// One conversion, with the cancel armed while it runs.
void CreateCSWFile(const char* wavPath, std::int16_t low, OutputFileCreation_ns::CSWFormat_ns::LowPassCorner high,
                   std::uint8_t changePhase, const char* signature) {
  using namespace OutputFileCreation_ns::CSWFormat_ns;
  auto const phase = static_cast<ShouldChangePhase>(changePhase + 1);
  auto& objects = AccessEngineObjects();
  ConversionCancellation::Running const running(objects.conversionCancellation);
  CSWFileCreator const creator(
      CSWFileCreatorConfiguration(TextOrEmpty(wavPath), TextOrEmpty(signature), std::pair(low, high), phase),
      objects.importsHandlerForMP, objects.conversionCancellation);
}

}  // namespace

const char* MainProgramProxy::CSWFileCreatorCreateCSWFile(const char* wavPath, std::int16_t low, std::int16_t high,
                                                          std::uint8_t changePhase, const char* signature) noexcept {
  return MessageFrom([&] { CreateCSWFile(wavPath, low, high, changePhase, signature); });
}

const char* MainProgramProxy::CSWFileCreatorCreateCSWFileWithAutomaticLowPass(const char* wavPath, std::int16_t low,
                                                                              std::uint8_t changePhase,
                                                                              const char* signature) noexcept {
  return MessageFrom([&] { CreateCSWFile(wavPath, low, std::nullopt, changePhase, signature); });
}

void MainProgramProxy::CSWFileCreatorCancelConversion() noexcept {
  AccessEngineObjects().conversionCancellation.Cancel();
}

}  // namespace ExportsFromMP_ns::Private_ns
