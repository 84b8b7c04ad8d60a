#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "output_file_creation/csw_format/conversion_cancellation.h"
#include "output_file_creation/csw_format/csw_format_private_extras.h"
#include "platform/process.h"

namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns {

namespace {

constexpr char converterName[] = "csw";
constexpr char automaticCorner[] = "auto";
constexpr std::chrono::milliseconds converterTimeLimit{60000};
constexpr std::size_t longestConverterMessage = 300;

struct StartFailure {
  int error;
  char const* message;
};

constexpr StartFailure startFailures[] = {
    {ENOENT, "csw must be in the same directory as Taprolux"},
    {ENOEXEC, "csw is not a program for this machine.  A csw built for this Linux system is required."},
    {E2BIG,
     "A posix_spawn limitation.  Try to use a shorter directory path to the wav file.  Try to use a shorter "
     "directory path to the Taprolux and csw files"},
};

std::string ConverterMessages(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.size() > longestConverterMessage) text.resize(longestConverterMessage);
  return text.empty() ? std::string("no message") : text;
}

}  // namespace

std::string GetApplicationDirectory() { return Platform_ns::ProgramDirectory(); }

void ReportErrorWithCreateProcess(int error) {
  for (auto const& failure : startFailures)
    if (failure.error == error) throw std::runtime_error(failure.message);
  throw std::runtime_error("System error code is " + Decimal(static_cast<unsigned>(error)));
}

void RunConverter(std::string const& wavPath, std::int16_t low, LowPassCorner high, std::string const& messagesPath,
                  std::function<bool()> const& stopRequested) {
  std::vector<std::string> const arguments{GetApplicationDirectory() + converterName, "-FL" + Decimal(low),
                                           "-FH" + (high ? Decimal(*high) : std::string(automaticCorner)), wavPath};
  Platform_ns::ProgramOutcome outcome;
  try {
    outcome = Platform_ns::RunProgram(arguments, messagesPath, converterTimeLimit, stopRequested);
  } catch (Platform_ns::ProgramStartError const& failure) {
    ReportErrorWithCreateProcess(failure.Error());
  }
  if (outcome.stoppedOnRequest) ConversionCancelledNR();
  // Going on with whatever file exists would report a truncated recording
  // as converted.
  if (!outcome.finishedInTime)
    throw std::runtime_error("csw had not finished after 60 seconds, so it was stopped and the conversion failed");
  if (!outcome.exitedNormally) throw std::runtime_error("csw was ended by signal " + Decimal(outcome.signal));
  if (outcome.exitStatus != 0)
    throw std::runtime_error("csw failed with exit status " + Decimal(outcome.exitStatus) + ": " +
                             ConverterMessages(messagesPath));
}

}  // namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns
