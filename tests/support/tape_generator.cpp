#include "tape_generator.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TapeGenerator_ns {

namespace {

constexpr char kCSWSignature[] = "Compressed Square Wave";
constexpr std::uint8_t kCSWTerminator = 0x1A;
constexpr std::size_t kEncodingApplicationSize = 16;
constexpr std::uint8_t kFlagPolarityPositive = 0x01;
constexpr std::uint8_t kFlagCreatorsSignature = 0x04;
constexpr std::uint8_t kEntryObsolete = 1;
constexpr std::uint8_t kEntryCreatorsSignature = 2;
constexpr std::size_t kTAPHeaderSize = 20;
constexpr std::int64_t kTAPVersion0Overflow = 1500;
constexpr std::int64_t kTAPMaximumLongValue = 0xFFFFFF;

std::uint8_t Flags(CSWOptions const& options) {
  if (options.flags) return *options.flags;
  std::uint8_t flags = options.initialPolarityPositive ? kFlagPolarityPositive : 0;
  if (options.creatorsSignature && options.majorVersion != 1) flags |= kFlagCreatorsSignature;
  return flags;
}

Bytes HeaderExtension(CSWOptions const& options) {
  if (options.rawHeaderExtension) return *options.rawHeaderExtension;
  std::vector<CSWExtensionEntry> entries;
  if (options.obsoleteInformation) entries.push_back({kEntryObsolete, Bytes{1, 2, 3, 4}});
  if (options.creatorsSignature) {
    Bytes text(options.creatorsSignature->begin(), options.creatorsSignature->end());
    entries.push_back({kEntryCreatorsSignature, text});
  }
  entries.insert(entries.end(), options.extraExtensionEntries.begin(), options.extraExtensionEntries.end());
  if (entries.empty()) return {};
  Bytes extension{static_cast<std::uint8_t>(entries.size())};
  for (auto const& entry : entries) {
    extension.push_back(entry.type);
    extension.push_back(static_cast<std::uint8_t>(entry.data.size()));
    extension.insert(extension.end(), entry.data.begin(), entry.data.end());
  }
  return extension;
}

Bytes EncodingApplication(CSWOptions const& options) {
  if (options.encodingApplicationBytes) return *options.encodingApplicationBytes;
  Bytes bytes(options.encodingApplication.begin(), options.encodingApplication.end());
  bytes.resize(kEncodingApplicationSize, 0);
  return bytes;
}

std::uint8_t CompressionByte(CSWOptions const& options) {
  return options.compressionTypeByte != 0 ? options.compressionTypeByte
                                          : static_cast<std::uint8_t>(options.compression);
}

Bytes CSWHeader(Pulses const& pulses, CSWOptions const& options) {
  Bytes header;
  AppendText(header, kCSWSignature);
  header.push_back(kCSWTerminator);
  header.push_back(options.majorVersion);
  header.push_back(options.minorVersion);
  if (options.majorVersion == 1) {
    AppendLittleEndian(header, options.samplingRate, 2);
    header.push_back(CompressionByte(options));
    header.push_back(Flags(options));
    AppendLittleEndian(header, 0, 3);
    return header;
  }
  AppendLittleEndian(header, options.samplingRate, 4);
  AppendLittleEndian(header, options.totalPulsesInHeader.value_or(static_cast<std::uint32_t>(pulses.size())), 4);
  header.push_back(CompressionByte(options));
  header.push_back(Flags(options));
  Bytes const extension = HeaderExtension(options);
  header.push_back(options.headerExtensionLength.value_or(static_cast<std::uint8_t>(extension.size())));
  Bytes const application = EncodingApplication(options);
  header.insert(header.end(), application.begin(), application.end());
  header.insert(header.end(), extension.begin(), extension.end());
  return header;
}

// TAP data bytes for one pulse pair (or one pulse, in version 2).
struct TAPEncoder {
  std::uint8_t version;
  Bytes data;

  static bool FitsByte(std::int64_t pulse, std::int64_t unit) {
    return pulse % unit == 0 && pulse / unit >= 1 && pulse / unit <= 255;
  }

  void LongPair(std::int64_t first, std::int64_t second) {
    std::int64_t const cycles = first + second;
    if ((second != first && second != first + 1) || cycles > kTAPMaximumLongValue)
      throw std::invalid_argument("TAP: this pulse pair has no encoding");
    data.push_back(0);
    AppendLittleEndian(data, static_cast<std::uint64_t>(cycles), 3);
  }

  // Returns how many pulses were consumed.
  std::size_t Encode(Pulses const& pulses, std::size_t at) {
    std::int64_t const first = pulses[at];
    if (version >= 2 && FitsByte(first, 8)) {
      data.push_back(static_cast<std::uint8_t>(first / 8));
      return 1;
    }
    if (at + 1 >= pulses.size()) throw std::invalid_argument("TAP: an unpaired pulse has no encoding");
    std::int64_t const second = pulses[at + 1];
    if (version < 2 && first == second && FitsByte(first, 4)) {
      data.push_back(static_cast<std::uint8_t>(first / 4));
    } else if (version == 0) {
      if (first != kTAPVersion0Overflow || second != first)
        throw std::invalid_argument("TAP: this version 0 pulse pair has no encoding");
      data.push_back(0);
    } else {
      LongPair(first, second);
    }
    return 2;
  }
};

}  // namespace

void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendText(Bytes& bytes, std::string const& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

Bytes EncodeRLE(Pulses const& pulses) {
  Bytes data;
  data.reserve(pulses.size());
  for (std::int64_t const pulse : pulses) {
    if (pulse >= 1 && pulse <= 255) {
      data.push_back(static_cast<std::uint8_t>(pulse));
    } else {
      data.push_back(0);
      AppendLittleEndian(data, static_cast<std::uint64_t>(pulse), 4);
    }
  }
  return data;
}

Bytes ZlibCompress(Bytes const& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes compressed(size);
  if (compress2(compressed.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
    throw std::runtime_error("zlib compress2 failed");
  compressed.resize(size);
  return compressed;
}

CSWOptions CSW101Options() {
  CSWOptions options;
  options.majorVersion = 1;
  options.minorVersion = 1;
  options.compression = CSWCompression::RLE;
  return options;
}

Bytes MakeCSW(Pulses const& pulses, CSWOptions const& options) {
  Bytes file = CSWHeader(pulses, options);
  if (options.corruptHeader) options.corruptHeader(file);
  Bytes data;
  if (options.pulseData) {
    data = *options.pulseData;
  } else {
    data = EncodeRLE(pulses);
    if (options.compression == CSWCompression::ZRLE) data = ZlibCompress(data, options.zlibLevel);
  }
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

Bytes MakeTAPFromDataBytes(Bytes const& data, TAPOptions const& options) {
  Bytes file;
  AppendText(file, options.signature);
  file.push_back(options.version);
  file.push_back(options.machine);
  file.push_back(options.video);
  file.push_back(options.reserved);
  AppendLittleEndian(file, options.dataLengthInHeader.value_or(static_cast<std::uint32_t>(data.size())), 4);
  if (options.corruptHeader) options.corruptHeader(file);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

Bytes MakeTAP(Pulses const& pulseCycles, TAPOptions const& options) {
  TAPEncoder encoder{options.version, {}};
  for (std::size_t at = 0; at < pulseCycles.size();) at += encoder.Encode(pulseCycles, at);
  return MakeTAPFromDataBytes(encoder.data, options);
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "taprolux-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Could not make a temporary directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string const& TemporaryDirectory::Path() const { return path_; }

std::string TemporaryDirectory::File(std::string const& name) const { return path_ + "/" + name; }

void WriteFile(std::string const& path, Bytes const& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("Could not write " + path);
}

Bytes ReadFile(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Could not read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WriteTapeFile(TemporaryDirectory const& dir, std::string const& name, Bytes const& bytes) {
  std::string const path = dir.File(name);
  WriteFile(path, bytes);
  return path;
}

}  // namespace TapeGenerator_ns
