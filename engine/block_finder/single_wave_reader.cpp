#include "block_finder/single_wave_reader.h"

#include <algorithm>
#include <exception>

#include "block_finder/format_checks.h"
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

constexpr unsigned char LastHeaderType = 3;  // program, numbers, characters, code

// A decoding, or nothing when the decoder refuses the range: a wave
// neither short nor long, or one too long for the wave statistics (a pulse
// just short of a gap and its neighbour), is no single wave data.
bool TryDecode(SpectrumCassette& decoder, BitOrder order) {
  try {
    decoder.Decode(order);
    return true;
  } catch (std::exception const&) {
    return false;
  }
}

bool IsHeaderBlock(std::vector<unsigned char> const& bytes) noexcept {
  return bytes.size() == HeaderBlockBytes && bytes[0] == HeaderFlag;
}

// A header as the ROM writes it: a known type and a name of plain text.
bool IsROMHeader(std::vector<unsigned char> const& bytes) noexcept {
  if (!IsHeaderBlock(bytes) || bytes[1] > LastHeaderType) return false;
  auto const name = bytes.begin() + NameOffset;
  return std::all_of(name, name + NameLength, [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

ChecksumVerdict SpectrumChecksum(std::vector<unsigned char> const& bytes, std::uint8_t bitsInLastByte) noexcept {
  if (bytes.size() < 2 || bitsInLastByte != BitsPerByte) return ChecksumBad;
  unsigned char sum = 0;
  for (unsigned char const byte : bytes) sum ^= byte;
  return sum == 0 ? ChecksumGood : ChecksumBad;
}

std::string SpectrumHeaderName(std::vector<unsigned char> const& bytes) {
  if (!IsHeaderBlock(bytes)) return {};
  auto const name = bytes.begin() + NameOffset;
  return PlainName(name, name + NameLength);
}

bool SingleWaveReader::Read(FoundBlock& block) {
  long long const pulses = block.data.size();
  if (pulses < MinimumDataPulses || pulses % 2 != 0) return false;
  auto const range = TapeInformation_ns::MakeIterRangeFromIndexes(tape, block.data);
  SpectrumCassette decoder(tape, host, range);
  if (!TryDecode(decoder, BitOrder::Bit7First)) return false;
  bool const withTone = block.kind == DataBlockKind;
  if (withTone && IsHeaderBlock(decoder.Bytes().Bytes())) {
    order = BitOrder::Bit7First;
    if (!IsROMHeader(decoder.Bytes().Bytes())) {
      SpectrumCassette reversed(tape, host, range);
      if (TryDecode(reversed, BitOrder::Bit0First) && IsROMHeader(reversed.Bytes().Bytes())) {
        decoder = std::move(reversed);
        order = BitOrder::Bit0First;
      }
    }
  } else if (withTone && order == BitOrder::Bit0First && !TryDecode(decoder, order)) {
    return false;
  }
  BitOrder const read = withTone ? order : BitOrder::Bit7First;
  block.encoding = read == BitOrder::Bit7First ? SpectrumEncoding : SingleWaveBit0First;
  block.bytes = decoder.Bytes().Bytes();
  block.bitsInLastByte = decoder.Bytes().BitsInLastByte();
  // Data without a tone belong to a machine's own loader: no checksum is known.
  block.checksum = NoChecksum;
  if (withTone) block.checksum = SpectrumChecksum(block.bytes, block.bitsInLastByte);
  block.name = SpectrumHeaderName(block.bytes);
  block.timings.zeroPulse = decoder.Means().ShortWave().PulseTStatesRounded();
  block.timings.onePulse = decoder.Means().LongWave().PulseTStatesRounded();
  block.suspectPulses = SuspectPulses(tape, block.data, WaveClasses(tape, decoder.Means(), false));
  return true;
}

}  // namespace BlockFinder_ns
