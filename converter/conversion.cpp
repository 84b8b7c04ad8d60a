#include "conversion.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "csw_writer.h"
#include "edge_search.h"
#include "output_file.h"
#include "pulse_quantiser.h"
#include "recording_survey.h"
#include "shared_text.h"
#include "tape_signal_chain.h"
#include "wav_reader.h"

namespace Converter_ns {

using WavReading_ns::WavFormat;
using WavReading_ns::WavReader;

namespace Private_ns {

constexpr std::size_t blockFrames = 16384;
constexpr double lowestAutomaticShare = 2.0;  // a picked low-pass corner lies at least this far above the high-pass

void CheckFilterValues(ConversionRequest const& request, std::uint32_t samplingRate) {
  if (request.highFilterHz && *request.highFilterHz <= 0)
    throw std::runtime_error("The high filter value must be above 0 Hz");
  if (request.highFilterHz && *request.highFilterHz <= request.lowFilterHz)
    throw std::runtime_error("The high filter value must be above the low filter value");
  if (2.0 * request.lowFilterHz >= samplingRate)
    throw std::runtime_error("The low filter value must be below half the sampling rate (" +
                             SharedText_ns::Decimal(samplingRate / 2) + " Hz)");
}

// Writing the output over the input would destroy the recording half-way.
void CheckOutputIsNotInput(std::string const& wavPath, std::string const& outputPath) {
  struct stat input {
  }, output{};
  if (stat(wavPath.c_str(), &input) == 0 && stat(outputPath.c_str(), &output) == 0 && input.st_dev == output.st_dev &&
      input.st_ino == output.st_ino)
    throw std::runtime_error("The output " + outputPath + " would replace the input file");
}

// The first pass: the tape's level and its fastest waves, read from the
// stretches that the survey looks at.
SurveyResult Surveyed(std::string const& wavPath) {
  WavReader reader(wavPath);
  std::uint64_t const frames = reader.Format().frames;
  RecordingSurvey survey({.samplingRate = static_cast<double>(reader.Format().samplingRate)});
  std::vector<float> block(blockFrames);
  for (RecordingSurvey::Stretch stretch = survey.NextStretch(); stretch.first < frames;
       stretch = survey.NextStretch()) {
    reader.Seek(stretch.first);
    for (std::uint64_t left = std::min(stretch.end, frames) - stretch.first; left > 0;) {
      std::size_t const read = reader.Read(
          std::span<float>(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left, blockFrames))));
      if (read == 0) return survey.Finish();
      survey.Receive(std::span<float const>(block.data(), read));
      left -= read;
    }
  }
  return survey.Finish();
}

// The corner asked for, or one picked from the recording above the high-pass.
double LowPassCorner(ConversionRequest const& request, SurveyResult const& survey, double samplingRate) {
  if (request.highFilterHz) return *request.highFilterHz;
  return std::max(RecordingSurvey::LowPassCornerFor(survey, samplingRate), lowestAutomaticShare * request.lowFilterHz);
}

// Told before any work is done; the output file checks again when it is
// put in place.
void CheckOutputMayBeWritten(ConversionRequest const& request, std::string const& outputPath) {
  struct stat output {};
  if (!request.replaceExistingOutput && lstat(outputPath.c_str(), &output) == 0) ExistsAlreadyNR(outputPath);
}

// Passes the pulses on to the file and empties the list.
void Write(std::vector<std::uint64_t>& pulses, CswWriter& writer) {
  for (std::uint64_t const pulse : pulses) writer.AddPulse(pulse);
  pulses.clear();
}

}  // namespace Private_ns

using namespace Private_ns;

ConversionSummary Convert(ConversionRequest const& request, EdgeSearchOptions const& search) {
  std::string const outputPath = OutputPathFor(request.wavPath);
  WavReader reader(request.wavPath);
  WavFormat const& format = reader.Format();
  CheckFilterValues(request, format.samplingRate);
  CheckOutputIsNotInput(request.wavPath, outputPath);
  CheckOutputMayBeWritten(request, outputPath);

  auto const rate = static_cast<double>(format.samplingRate);
  SurveyResult const survey = Surveyed(request.wavPath);
  double const highFilterHz = LowPassCorner(request, survey, rate);
  TapeSignalChainOptions const chainOptions{.lowFilterHz = static_cast<double>(request.lowFilterHz),
                                            .highFilterHz = highFilterHz,
                                            .samplingRate = rate,
                                            .tapeLevel = survey.tapeLevel};
  CompletedOnlyOutputFile output(outputPath, request.replaceExistingOutput
                                                 ? FileBeside_ns::Placing::ReplaceAnyFile
                                                 : FileBeside_ns::Placing::KeepAnExistingFile);
  CswWriter writer(output.Stream(), format.samplingRate);
  PulseQuantiser quantiser;

  std::vector<std::uint64_t> pulses;
  EdgeSearchResult const found = SearchEdges(
      request.wavPath, chainOptions,
      [&](std::span<double const> edges) {
        quantiser.Receive(edges, pulses);
        Write(pulses, writer);
      },
      search);
  quantiser.Finish(format.frames, pulses);
  Write(pulses, writer);
  writer.Finish(found.initialPolarity > 0);
  output.Commit();
  std::optional<double> picked;
  if (!request.highFilterHz) picked = highFilterHz;
  return {outputPath, format.samplingRate, format.frames, writer.Pulses(), picked, found.joinedAtBlock};
}

}  // namespace Converter_ns
