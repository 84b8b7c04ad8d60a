#include "block_finder/single_wave_reader.h"

#include <stdexcept>

#include "block_finder/suspect_pulses.h"
#include "specific_computers/spectrum_cassette.h"

namespace BlockFinder_ns {

namespace {

using SpecificComputers_ns::BitOrder;
using SpecificComputers_ns::SpectrumCassette;

// A header block: flag 0x00, type, a ten-character name, three words, and
// the checksum.
constexpr std::size_t HeaderBlockBytes = 19;
constexpr std::size_t NameOffset = 2;
constexpr std::size_t NameLength = 10;
constexpr unsigned char HeaderFlag = 0x00;
constexpr std::uint8_t BitsPerByte = 8;
// At least one byte's waves: fewer are stray pulses, not data.
constexpr long long MinimumDataPulses = 2 * BitsPerByte;

// A decoding, or nothing when a wave is neither short nor long.
bool TryDecode(SpectrumCassette& decoder) {
  try {
    decoder.Decode(BitOrder::Bit7First);
    return true;
  } catch (std::runtime_error const&) {
    return false;
  }
}

}  // namespace

ChecksumVerdict SpectrumChecksum(std::vector<unsigned char> const& bytes, std::uint8_t bitsInLastByte) noexcept {
  if (bytes.size() < 2 || bitsInLastByte != BitsPerByte) return ChecksumBad;
  unsigned char sum = 0;
  for (unsigned char const byte : bytes) sum ^= byte;
  return sum == 0 ? ChecksumGood : ChecksumBad;
}

std::string SpectrumHeaderName(std::vector<unsigned char> const& bytes) {
  if (bytes.size() != HeaderBlockBytes || bytes[0] != HeaderFlag) return {};
  std::string name;
  for (std::size_t i = NameOffset; i < NameOffset + NameLength; ++i) {
    unsigned char const c = bytes[i];
    name.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');  // plain ASCII stays valid UTF-8
  }
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

bool SingleWaveReader::Read(FoundBlock& block) const {
  long long const pulses = block.data.size();
  if (pulses < MinimumDataPulses || pulses % 2 != 0) return false;
  auto const range = TapeInformation_ns::MakeIterRangeFromIndexes(tape, block.data);
  SpectrumCassette decoder(tape, host, range);
  if (!TryDecode(decoder)) return false;
  block.encoding = SpectrumEncoding;
  block.bytes = decoder.Bytes().Bytes();
  block.bitsInLastByte = decoder.Bytes().BitsInLastByte();
  // Data without a tone belong to a machine's own loader: no checksum is known.
  block.checksum = NoChecksum;
  if (block.kind == DataBlockKind) block.checksum = SpectrumChecksum(block.bytes, block.bitsInLastByte);
  block.name = SpectrumHeaderName(block.bytes);
  block.timings.zeroPulse = decoder.Means().ShortWave().PulseTStatesRounded();
  block.timings.onePulse = decoder.Means().LongWave().PulseTStatesRounded();
  block.suspectPulses = SingleWaveSuspectPulses(tape, block.data, decoder.Means(), block.bytes, BitOrder::Bit7First);
  return true;
}

}  // namespace BlockFinder_ns
