#include "conversion.h"

#include <sys/stat.h>

#include <stdexcept>
#include <vector>

#include "csw_writer.h"
#include "output_file.h"
#include "shared_text.h"
#include "tape_signal_chain.h"
#include "wav_reader.h"

namespace Converter_ns {

namespace Private_ns {

constexpr std::size_t blockFrames = 16384;

void CheckFilterValues(ConversionRequest const& request, std::uint32_t samplingRate) {
  if (request.highFilterHz <= 0) throw std::runtime_error("The high filter value must be above 0 Hz");
  if (request.highFilterHz <= request.lowFilterHz)
    throw std::runtime_error("The high filter value must be above the low filter value");
  if (2.0 * request.lowFilterHz >= samplingRate)
    throw std::runtime_error("The low filter value must be below half the sampling rate (" +
                             SharedText_ns::Decimal(samplingRate / 2) + " Hz)");
}

// Writing the output over the input would destroy the recording half-way.
void CheckOutputIsNotInput(std::string const& wavPath, std::string const& outputPath) {
  struct stat input {}, output {};
  if (stat(wavPath.c_str(), &input) == 0 && stat(outputPath.c_str(), &output) == 0 && input.st_dev == output.st_dev &&
      input.st_ino == output.st_ino)
    throw std::runtime_error("The output " + outputPath + " would replace the input file");
}

}  // namespace Private_ns

using namespace Private_ns;

ConversionSummary Convert(ConversionRequest const& request) {
  std::string const outputPath = OutputPathFor(request.wavPath);
  WavReader reader(request.wavPath);
  WavFormat const& format = reader.Format();
  CheckFilterValues(request, format.samplingRate);
  CheckOutputIsNotInput(request.wavPath, outputPath);

  TapeSignalChain chain(request.lowFilterHz, request.highFilterHz, format.samplingRate);
  CompletedOnlyOutputFile output(outputPath);
  CswWriter writer(output.Stream(), format.samplingRate);
  PulseQuantiser quantiser(writer);

  std::vector<float> block(blockFrames);
  while (std::size_t const frames = reader.Read(block)) {
    chain.Process(std::span<float const>(block.data(), frames));
    for (double edge : chain.Edges()) quantiser.AddEdge(edge);
    chain.Edges().clear();
  }
  chain.Finish();
  for (double edge : chain.Edges()) quantiser.AddEdge(edge);
  quantiser.Finish(format.frames);
  writer.Finish(chain.InitialPolarity() > 0);
  output.Commit();
  return {outputPath, format.samplingRate, format.frames, writer.Pulses()};
}

}  // namespace Converter_ns
