// The bytes a decoder reads, gathered bit by bit as it decides each bit, so
// that whoever needs the bytes gets them from the same decision that chose
// the bit's colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace SpecificComputers_ns {

// The order in which a machine sends the bits of a byte.
enum class BitOrder : std::uint8_t { Bit7First, Bit0First };

class DecodedBytes {
 public:
  explicit DecodedBytes(BitOrder order) noexcept : order(order) {}

  void Reserve(std::size_t bits) { bytes.reserve((bits + BitsPerByte - 1) / BitsPerByte); }
  // A byte of fewer than eight bits keeps them where they were sent: bit 7
  // first in its top bits, bit 0 first in its bottom bits.
  void AddBit(bool one) {
    if (bitsInLastByte == BitsPerByte) {
      bytes.push_back(0);
      bitsInLastByte = 0;
    }
    if (one) bytes.back() |= static_cast<unsigned char>(Mask(bitsInLastByte));
    ++bitsInLastByte;
  }

  std::vector<unsigned char> const& Bytes() const& noexcept { return bytes; }
  std::vector<unsigned char> Bytes() && noexcept { return std::move(bytes); }
  // 1 to 8, or 0 when no bit was read.
  std::uint8_t BitsInLastByte() const noexcept { return bytes.empty() ? 0 : bitsInLastByte; }

 private:
  static constexpr std::uint8_t BitsPerByte = 8;
  unsigned Mask(unsigned position) const noexcept {
    return order == BitOrder::Bit7First ? 0x80u >> position : 1u << position;
  }

  BitOrder order;
  std::vector<unsigned char> bytes;
  std::uint8_t bitsInLastByte = BitsPerByte;
};

}  // namespace SpecificComputers_ns
