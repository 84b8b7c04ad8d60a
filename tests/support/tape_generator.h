// Builds tape files in memory from a list of pulses, so that every test can
// make the few bytes it needs: CSW 1.01, CSW 2 (RLE and Z-RLE, with or
// without the creator's signature extension) and Commodore TAP v0/v1/v2.
// Each header field can be set to a wrong value, or the finished header
// corrupted by hand, to provoke a reader's messages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TapeGenerator_ns {

using Pulses = std::vector<std::int64_t>;
using Bytes = std::vector<std::uint8_t>;

// Appends value as count bytes, least significant first.
void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int count);
void AppendText(Bytes& bytes, std::string const& text);

// RLE pulse data: 1..255 as one byte, anything else as 0 + 4-byte length.
Bytes EncodeRLE(Pulses const& pulses);
// A zlib stream (with zlib header) of data; level 0 gives stored blocks, whose
// size grows by one byte per data byte.
Bytes ZlibCompress(Bytes const& data, int level = 9);

enum class CSWCompression : std::uint8_t { RLE = 1, ZRLE = 2 };

struct CSWExtensionEntry {
  std::uint8_t type;
  Bytes data;
};

struct CSWOptions {
  // majorVersion 1 writes the 1.01 layout (set minorVersion to 1 for a valid
  // 1.01 file: see CSW101Options()).
  std::uint8_t majorVersion = 2, minorVersion = 0;
  std::uint32_t samplingRate = 44100;
  CSWCompression compression = CSWCompression::ZRLE;
  bool initialPolarityPositive = true;
  std::string encodingApplication = "Taprolux tests";  // padded with zeros to 16 bytes
  std::optional<Bytes> encodingApplicationBytes;       // the 16 bytes as given, instead
  // A type 2 extension entry; also sets flags bit 2.
  std::optional<std::string> creatorsSignature;
  bool obsoleteInformation = false;                      // a type 1 entry of 4 bytes
  std::vector<CSWExtensionEntry> extraExtensionEntries;  // written after the above
  std::optional<Bytes> rawHeaderExtension;               // replaces the computed extension
  std::optional<std::uint8_t> headerExtensionLength;     // HDR as written, instead of the size
  std::optional<std::uint8_t> flags;                     // the flags byte as written
  std::optional<std::uint32_t> totalPulsesInHeader;      // default: the number of pulses
  std::uint8_t compressionTypeByte = 0;                  // non-zero: written instead of compression
  int zlibLevel = 9;
  std::optional<Bytes> pulseData;                    // written after the header instead of the pulses
  std::function<void(Bytes& header)> corruptHeader;  // runs on the finished header
};

CSWOptions CSW101Options();

Bytes MakeCSW(Pulses const& pulses, CSWOptions const& options = {});

struct TAPOptions {
  std::string signature = "C64-TAPE-RAW";
  std::uint8_t version = 1, machine = 0, video = 0, reserved = 0;
  std::optional<std::uint32_t> dataLengthInHeader;   // default: the data's size
  std::function<void(Bytes& header)> corruptHeader;  // runs on the finished 20-byte header
};

// Encodes pulse lengths in clock cycles by the version's rules:
// v0: pairs of equal pulses, each b * 4 (b 1..255) or 1500 (byte 0);
// v1: pairs of equal pulses b * 4, else a pair (c/2, c - c/2) as 0 + 3-byte c;
// v2: single pulses b * 8, else a pair as in v1.
// A pulse sequence that cannot be written raises std::invalid_argument.
Bytes MakeTAP(Pulses const& pulseCycles, TAPOptions const& options = {});
Bytes MakeTAPFromDataBytes(Bytes const& data, TAPOptions const& options = {});

// A fresh directory under the system's temporary folder, removed with all it
// holds when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(TemporaryDirectory const&) = delete;
  TemporaryDirectory& operator=(TemporaryDirectory const&) = delete;
  std::string const& Path() const;
  std::string File(std::string const& name) const;

 private:
  std::string path_;
};

void WriteFile(std::string const& path, Bytes const& bytes);
Bytes ReadFile(std::string const& path);
std::string WriteTapeFile(TemporaryDirectory const& dir, std::string const& name, Bytes const& bytes);

}  // namespace TapeGenerator_ns
