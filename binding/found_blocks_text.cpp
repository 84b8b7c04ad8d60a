#include "found_blocks_text.h"

#include <array>
#include <cstdio>
#include <iomanip>

namespace FoundBlocksText_ns {

namespace {

constexpr std::array<char const*, 5> KindNames{"data", "pure data", "pure tone", "pulse sequence", "gap"};
constexpr std::array<char const*, 13> EncodingNames{"none",
                                                    "ZX Spectrum (bit 7 first)",
                                                    "single wave (bit 0 first)",
                                                    "ZX81",
                                                    "Commodore VIC-20/64",
                                                    "Commodore 16/Plus 4",
                                                    "BBC/Electron 1200 8N1",
                                                    "KCS 300",
                                                    "Atom 300",
                                                    "Atom 1200",
                                                    "MSX 1200 8N2",
                                                    "1200 8E1",
                                                    "1200 8O1"};
constexpr std::array<char const*, 3> ChecksumNames{"none", "good", "bad"};

template <std::size_t Size>
char const* Named(std::array<char const*, Size> const& names, unsigned index) noexcept {
  return index < names.size() ? names[index] : "unknown";
}

std::string JSONString(std::string_view text) {
  std::string quoted = "\"";
  for (char const c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string Hex(std::uint8_t const* bytes, std::int64_t count) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(static_cast<std::size_t>(count) * 2);
  for (std::int64_t index = 0; index < count; ++index) {
    hex += Digits[bytes[index] >> 4];
    hex += Digits[bytes[index] & 0xF];
  }
  return hex;
}

void WriteRange(std::ostream& out, char const* name, ::PulseRange const& range) {
  out << '"' << name << "\": {\"first\": " << range.Start << ", \"end\": " << range.End << '}';
}

void WriteJSONBlock(std::ostream& out, FoundBlock const& block) {
  out << "{\"kind\": " << JSONString(KindName(block.kind))
      << ", \"encoding\": " << JSONString(EncodingName(block.encoding))
      << ", \"checksum\": " << JSONString(ChecksumName(block.checksum))
      << ", \"startSeconds\": " << std::setprecision(9) << block.startSeconds << ", ";
  WriteRange(out, "pilot", block.pilot);
  out << ", ";
  WriteRange(out, "sync", block.sync);
  out << ", ";
  WriteRange(out, "data", block.data);
  out << ", ";
  WriteRange(out, "gap", block.gap);
  out << ", \"tStates\": {\"pilotPulse\": " << block.pilotPulseTStates << ", \"pilotPulses\": " << block.pilotPulses
      << ", \"sync1\": " << block.sync1TStates << ", \"sync2\": " << block.sync2TStates
      << ", \"zeroPulse\": " << block.zeroPulseTStates << ", \"onePulse\": " << block.onePulseTStates << '}'
      << ", \"baudRate\": " << block.baudRate << ", \"byteCount\": " << block.byteCount
      << ", \"bitsInLastByte\": " << static_cast<int>(block.bitsInLastByte)
      << ", \"bytes\": " << JSONString(Hex(block.bytes, block.byteCount))
      << ", \"name\": " << JSONString(block.name != nullptr ? block.name : "") << ", \"suspectPulses\": [";
  for (std::int64_t index = 0; index < block.suspectCount; ++index)
    out << (index == 0 ? "" : ", ") << block.suspectPulses[index];
  out << "]}";
}

}  // namespace

char const* KindName(FoundBlockKind kind) noexcept { return Named(KindNames, kind); }
char const* EncodingName(BlockEncoding encoding) noexcept { return Named(EncodingNames, encoding); }
char const* ChecksumName(ChecksumVerdict verdict) noexcept { return Named(ChecksumNames, verdict); }

void WriteTableHeading(std::ostream& out) {
  out << "  #    start s  kind            encoding                   first pulse   end pulse   bytes  checksum  "
         "suspects  name\n";
}

void WriteTableLine(std::ostream& out, std::int64_t number, FoundBlock const& block) {
  ::PulseRange const whole{block.pilot.Start, block.gap.End};
  char line[256];
  std::snprintf(line, sizeof line, "%3lld %10.3f  %-14s  %-25s %12lld %11lld %7lld  %-8s  %8lld  ",
                static_cast<long long>(number), block.startSeconds, KindName(block.kind),
                block.kind == DataBlockKind || block.kind == PureDataBlockKind ? EncodingName(block.encoding) : "-",
                static_cast<long long>(whole.Start), static_cast<long long>(whole.End),
                static_cast<long long>(block.byteCount), ChecksumName(block.checksum),
                static_cast<long long>(block.suspectCount));
  out << line << (block.name != nullptr ? block.name : "") << '\n';
}

void WriteJSONFile(std::ostream& out, std::string const& file, BlockFinderResult const& blocks) {
  out << "{\"file\": " << JSONString(file) << ", \"blocks\": [";
  for (std::int64_t index = 0; index < blocks.count; ++index) {
    out << (index == 0 ? "\n  " : ",\n  ");
    WriteJSONBlock(out, blocks.blocks[index]);
  }
  out << "]}";
}

void WriteJSONFailure(std::ostream& out, std::string const& file, std::string const& message) {
  out << "{\"file\": " << JSONString(file) << ", \"error\": " << JSONString(message) << '}';
}

bool HasBadChecksum(BlockFinderResult const& blocks) noexcept {
  for (std::int64_t index = 0; index < blocks.count; ++index)
    if (blocks.blocks[index].checksum == ChecksumBad) return true;
  return false;
}

}  // namespace FoundBlocksText_ns
