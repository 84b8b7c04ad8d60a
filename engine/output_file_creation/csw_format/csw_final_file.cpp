// The final CSW file: the converter's file with its pulse total corrected,
// marked as version 2.1, and the creator's signature in its header
// extension. Header as written (the source is a version 2 file):
//   0x00 22 signature, 0x16 terminator, 0x17 major version: copied
//   0x18  1 minor version: 1
//   0x19  4 sampling rate: copied
//   0x1D  4 total number of pulses: copied, or corrected
//   0x21  1 compression type: copied
//   0x22  1 flags: copied with bit 2 (creator's signature present) set
//   0x23  1 header extension length: signature length + 3
//   0x24 16 encoding application: copied
//   0x34    extension: 1 entry, type 2, signature length, the signature
//   then the source's pulse data, which follows the source's own header
//   extension (left out), unchanged
// Every byte of the source's header must be in the file, its extension too:
// a source cut short is a reading error.
#include <stdexcept>
#include <string>

#include "output_file_creation/csw_format/csw_format_private_extras.h"
#include "output_file_creation/csw_format/pulse_counting_csw_sound.h"
#include "streams/stream_convenience.h"
#include "streams/utf8.h"

namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns {

namespace {

using StreamConvenience_ns::Private_ns::ReadErrorNR;

constexpr std::streamsize signatureAndVersionBytes = 0x18, samplingRateBytes = 4, encodingApplicationBytes = 16;
constexpr std::uint8_t minorVersion = 1, signaturePresentFlag = 0x04;
constexpr std::uint8_t extensionEntries = 1, signatureEntryType = 2, extensionBytesBeforeSignature = 3;
constexpr std::size_t copyPieceSize = 65536;

void Read(std::istream& source, char* bytes, std::streamsize count) {
  if (!source.read(bytes, count)) ReadErrorNR();
}

std::uint8_t ReadByte(std::istream& source) {
  char byte = 0;
  Read(source, &byte, 1);
  return static_cast<std::uint8_t>(byte);
}

void Copy(std::istream& source, std::ostream& destination, std::streamsize count) {
  char piece[encodingApplicationBytes + signatureAndVersionBytes];
  Read(source, piece, count);
  destination.write(piece, count);
}

void Skip(std::istream& source, std::streamsize count) {
  if (source.ignore(count).gcount() != count) ReadErrorNR();
}

void Put(std::ofstream& destination, std::uint8_t byte) { destination.put(static_cast<char>(byte)); }

[[noreturn]] void CouldNotOpenTemporaryNR() { throw std::runtime_error("Could not open temporary CSW file"); }
[[noreturn]] void CouldNotOpenFinalNR() { throw std::runtime_error("Could not open final CSW file"); }
[[noreturn]] void NotFullyWrittenNR() { throw std::runtime_error("Final CSW file not fully written"); }

void CopyTheRest(std::ifstream& source, std::ofstream& destination) {
  std::string piece(copyPieceSize, '\0');
  while (source.read(piece.data(), static_cast<std::streamsize>(piece.size())) || source.gcount() > 0)
    destination.write(piece.data(), source.gcount());
}

}  // namespace

void CopyOrFixTotalNumberOfPulses(std::basic_ifstream<char>& source, std::basic_ofstream<char>& destination,
                                  long long correction) {
  unsigned char bytes[4] = {};
  Read(source, reinterpret_cast<char*>(bytes), 4);
  if (correction == 0) {
    destination.write(reinterpret_cast<char const*>(bytes), 4);
    return;
  }
  std::uint32_t const total = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  StreamConvenience_ns::OutputU32<char> writeTotal(destination);
  writeTotal(total + static_cast<std::uint32_t>(correction));
}

long long PulseCountCorrection(std::string const& cswPath) {
  PulseCountingCSWSound reader;
  reader.Open(cswPath);
  // Modulo 2^32, as the header field adds it.
  std::uint32_t const correction = static_cast<std::uint32_t>(reader.PulsesInData() - reader.PulsesInHeader());
  reader.Close();
  return correction;
}

void WriteFinalCSWFile(std::string const& sourcePath, std::string const& finalPath, std::string const& signature,
                       long long correction) {
  utf8::ifstream source(sourcePath, std::ios::binary);
  if (!source.is_open()) CouldNotOpenTemporaryNR();
  utf8::ofstream destination(finalPath, std::ios::binary | std::ios::trunc);
  if (!destination.is_open()) CouldNotOpenFinalNR();

  Copy(source, destination, signatureAndVersionBytes);
  Skip(source, 1);
  Put(destination, minorVersion);
  Copy(source, destination, samplingRateBytes);
  CopyOrFixTotalNumberOfPulses(source, destination, correction);
  Copy(source, destination, 1);
  Put(destination, static_cast<std::uint8_t>(ReadByte(source) | signaturePresentFlag));
  std::uint8_t const sourceExtensionLength = ReadByte(source);
  Put(destination, static_cast<std::uint8_t>(signature.size() + extensionBytesBeforeSignature));
  Copy(source, destination, encodingApplicationBytes);
  Skip(source, sourceExtensionLength);
  Put(destination, extensionEntries);
  Put(destination, signatureEntryType);
  Put(destination, static_cast<std::uint8_t>(signature.size()));
  destination.write(signature.data(), static_cast<std::streamsize>(signature.size()));
  CopyTheRest(source, destination);
  destination.flush();
  if (!destination) NotFullyWrittenNR();
}

}  // namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns
