// The pieces of the CSW conversion that deal with files: the converter's
// launch and the rewrite of its output into the final file.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "output_file_creation/csw_format/csw_file_creator_configuration.h"
#include "shared_text.h"

namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns {

using SharedText_ns::Decimal;

// The program directory, ending in '/': where the converter `csw` lives.
std::string GetApplicationDirectory();

// The converter's start failures, by errno, as messages; never returns.
[[noreturn]] void ReportErrorWithCreateProcess(int error);

// Runs `csw -FL<low> -FH<high> <wav path>` from the program directory
// (`-FHauto` without a corner: csw picks it from the recording), at most 60
// seconds; raises when it cannot start, is stopped, or fails. When
// stopRequested says so while it runs, it is ended and "The conversion was
// cancelled" raised.
void RunConverter(std::string const& wavPath, std::int16_t low, LowPassCorner high, std::string const& messagesPath,
                  std::function<bool()> const& stopRequested = {});

// Reads the next 4 bytes of the source and writes them, or, when the
// correction is not 0, their little-endian value plus the correction
// modulo 2^32.
void CopyOrFixTotalNumberOfPulses(std::basic_ifstream<char>& source, std::basic_ofstream<char>& destination,
                                  long long correction);

// The correction of the header's pulse total that makes it match the
// pulses in the file (0 when it does), found by opening it with the reader.
long long PulseCountCorrection(std::string const& cswPath);

// Writes the converter's CSW file as a version 2.1 file with the corrected
// total and the creator's signature as its header extension.
void WriteFinalCSWFile(std::string const& sourcePath, std::string const& finalPath, std::string const& signature,
                       long long correction);

}  // namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns
