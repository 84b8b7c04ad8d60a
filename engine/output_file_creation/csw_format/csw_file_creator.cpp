#include "output_file_creation/csw_format/csw_file_creator.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "output_file_creation/csw_format/csw_format_private_extras.h"
#include "output_file_creation/phase_shift/phase_corrected_copy.h"
#include "platform/process.h"
#include "shared_text.h"
#include "wav_reader.h"

namespace OutputFileCreation_ns::CSWFormat_ns {

namespace Private_ns {

constexpr std::int16_t highestLowFilter = 1000, lowestHighFilter = 2650;
constexpr std::size_t longestSignature = 252;  // its length plus 3 must fit one byte
constexpr char temporaryFolderPrefix[] = ".taprolux-csw-";
constexpr char tempSamplesFile[] = "TempSamplesFile.wav";
constexpr char mixedSamplesFile[] = "MixedSamplesFile.wav";
constexpr char tempCSWFile[] = "TempSamplesFile.csw";
constexpr char finalFileBeingWritten[] = "final.csw";
constexpr char converterMessagesFile[] = "csw-messages.txt";

[[noreturn]] void LowFilterOutOfRangeNR() {
  throw std::out_of_range("Low frequency filter edit box value out of accepted range");
}
[[noreturn]] void HighFilterOutOfRangeNR() {
  throw std::out_of_range("High frequency filter edit box value out of accepted range");
}
[[noreturn]] void SignatureTooLongNR() {
  throw std::length_error("The creator's signature is longer than " + Decimal(longestSignature) +
                          " bytes and does not fit a CSW file");
}
[[noreturn]] void CouldNotRemoveTemporaryWavNR() { throw std::runtime_error("Could not remove temporary WAV file"); }
[[noreturn]] void CouldNotRemoveTemporaryCswNR() { throw std::runtime_error("Could not remove temporary CSW file"); }
[[noreturn]] void CouldNotRenameNR(int error) {
  throw std::runtime_error("Could not rename temporary CSW file.  errno value is " + Decimal(error));
}
[[noreturn]] void CouldNotPutFinalInPlaceNR(int error) {
  throw std::runtime_error("Could not rename the final CSW file into place.  errno value is " + Decimal(error));
}

// The recording must be one `csw` reads; its refusal names the file.
void CheckTheRecording(std::string const& wavPath) {
  if (wavPath.empty()) throw std::invalid_argument("No WAV file was named");
  try {
    WavReading_ns::WavReader const reader(wavPath);
  } catch (std::exception const& failure) {
    throw std::runtime_error("Cannot convert " + wavPath + ": " + failure.what());
  }
}

// The WAV path with its last three characters replaced by "csw" (a shorter
// path loses all of them).
std::string FinalCSWFileName(std::string const& wavPath) {
  return SharedText_ns::WithLastThreeCharactersReplaced(wavPath, "csw").value_or("csw");
}

std::string AlmostFinalCSWFileName(std::string const& wavPath) { return FinalCSWFileName(wavPath) + "temp"; }

// The folder a path's file is in, ending in '/' ("./" for a bare name).
std::string FolderOf(std::string const& path) {
  std::size_t const slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Removes the almost-final file this conversion made, unless it was
// removed on the way to success.
class AlmostFinalFile {
 public:
  explicit AlmostFinalFile(std::string path) : path(std::move(path)) {}
  ~AlmostFinalFile() {
    if (made) unlink(path.c_str());
  }
  AlmostFinalFile(AlmostFinalFile const&) = delete;
  AlmostFinalFile& operator=(AlmostFinalFile const&) = delete;

  // The converter's output takes the almost-final name, which must not
  // belong to any other file already.
  void TakeFrom(std::string const& converterOutput) {
    if (link(converterOutput.c_str(), path.c_str()) != 0) CouldNotRenameNR(errno);
    made = true;
    unlink(converterOutput.c_str());
  }
  void Remove() {
    if (unlink(path.c_str()) != 0) CouldNotRemoveTemporaryCswNR();
    made = false;
  }
  std::string const& Path() const noexcept { return path; }

 private:
  std::string path;
  bool made = false;
};

}  // namespace Private_ns

using namespace Private_ns;

class CSWFileCreator::CSWFileCreatorImpl {
 public:
  CSWFileCreatorImpl(CSWFileCreatorConfiguration configuration, HostInterface_ns::HostInterface& host,
                     ConversionCancellation const& cancellation);

 private:
  void CheckTheRequest();
  void WritePhaseCorrectedCopy(std::string const& folderPath, std::string const& copyPath);
  void PointAtTheWavFile(std::string const& linkPath);

  CSWFileCreatorConfiguration configuration;
  HostInterface_ns::HostInterface& host;
  ConversionCancellation const& cancellation;
};

CSWFileCreator::CSWFileCreatorImpl::CSWFileCreatorImpl(CSWFileCreatorConfiguration request,
                                                       HostInterface_ns::HostInterface& host,
                                                       ConversionCancellation const& cancel)
    : configuration(std::move(request)), host(host), cancellation(cancel) {
  CheckTheRequest();
  std::string const& wavPath = configuration.SamplesFileAndDirectory();
  // A private folder beside the WAV file: no fixed names in a shared place,
  // and the final file can be renamed into place from it. Whatever stops
  // the conversion, the folder goes with everything in it.
  Platform_ns::PrivateDirectory const folder(FolderOf(wavPath) + temporaryFolderPrefix);
  std::string const converterInput = folder.Path() + tempSamplesFile;
  if (configuration.QueryChangePhase()) WritePhaseCorrectedCopy(folder.Path(), converterInput);
  else PointAtTheWavFile(converterInput);

  auto const [low, high] = configuration.QueryFrequencies();
  RunConverter(converterInput, low, high, folder.Path() + converterMessagesFile,
               [this] { return cancellation.Requested(); });
  if (unlink(converterInput.c_str()) != 0) CouldNotRemoveTemporaryWavNR();

  AlmostFinalFile almostFinal(AlmostFinalCSWFileName(wavPath));
  almostFinal.TakeFrom(folder.Path() + tempCSWFile);
  long long const correction = PulseCountCorrection(almostFinal.Path());
  std::string const finalBeingWritten = folder.Path() + finalFileBeingWritten;
  WriteFinalCSWFile(almostFinal.Path(), finalBeingWritten, configuration.Signature(), correction);
  // The last moment a cancel is heeded: after it, the older file is replaced.
  cancellation.StopIfRequested();
  if (std::rename(finalBeingWritten.c_str(), FinalCSWFileName(wavPath).c_str()) != 0) CouldNotPutFinalInPlaceNR(errno);
  almostFinal.Remove();
}

void CSWFileCreator::CSWFileCreatorImpl::CheckTheRequest() {
  if (configuration.Signature().size() > longestSignature) SignatureTooLongNR();
  CheckTheRecording(configuration.SamplesFileAndDirectory());
  auto const [low, high] = configuration.QueryFrequencies();
  if (low > highestLowFilter) LowFilterOutOfRangeNR();
  if (high && *high < lowestHighFilter) HighFilterOutOfRangeNR();
}

void CSWFileCreator::CSWFileCreatorImpl::WritePhaseCorrectedCopy(std::string const& folderPath,
                                                                 std::string const& copyPath) {
  std::string const mixed = folderPath + mixedSamplesFile;
  bool const wroteMixed = PhaseShift_ns::WritePhaseCorrectedCopy(
      configuration.SamplesFileAndDirectory(), mixed, copyPath, [this] { host.UIStepProgressBar(); },
      [this] { cancellation.StopIfRequested(); });
  if (wroteMixed && unlink(mixed.c_str()) != 0) CouldNotRemoveTemporaryWavNR();
}

void CSWFileCreator::CSWFileCreatorImpl::PointAtTheWavFile(std::string const& linkPath) {
  // The converter writes its output beside its input, so it is given a
  // link in the private folder rather than the user's file.
  std::string const target = std::filesystem::absolute(configuration.SamplesFileAndDirectory()).string();
  if (symlink(target.c_str(), linkPath.c_str()) != 0)
    throw std::runtime_error("Could not create a temporary link to the WAV file.  errno value is " + Decimal(errno));
}

CSWFileCreator::CSWFileCreator(CSWFileCreatorConfiguration configuration, HostInterface_ns::HostInterface& host,
                               ConversionCancellation const& cancellation)
    : impl(std::make_unique<CSWFileCreatorImpl>(std::move(configuration), host, cancellation)) {}

CSWFileCreator::~CSWFileCreator() = default;
CSWFileCreator::CSWFileCreator(CSWFileCreator&&) noexcept = default;
CSWFileCreator& CSWFileCreator::operator=(CSWFileCreator&&) noexcept = default;

}  // namespace OutputFileCreation_ns::CSWFormat_ns
