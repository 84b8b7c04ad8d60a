// Little-endian byte arrays to and from integers, and the reinterpretation
// of an unsigned value as the two's complement signed value of its width.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace TypeConversion_ns {

namespace Private_ns {
template <class Unsigned, std::size_t N>
constexpr Unsigned FromLittleEndian(std::array<std::uint8_t, N> const& bytes) noexcept {
  Unsigned value = 0;
  for (std::size_t i = N; i-- > 0;) value = static_cast<Unsigned>((value << 8) | bytes[i]);
  return value;
}
template <std::size_t N, class Unsigned>
constexpr std::array<std::uint8_t, N> ToLittleEndian(Unsigned value) noexcept {
  std::array<std::uint8_t, N> bytes{};
  for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}
}  // namespace Private_ns

constexpr std::uint16_t ArrayOf2Unsigned8BitLittleEndianHoldingU16ToU16(std::array<std::uint8_t, 2> const& b) noexcept {
  return Private_ns::FromLittleEndian<std::uint16_t>(b);
}
constexpr std::uint32_t ArrayOf4Unsigned8BitLittleEndianHoldingU32ToU32(std::array<std::uint8_t, 4> const& b) noexcept {
  return Private_ns::FromLittleEndian<std::uint32_t>(b);
}
constexpr std::uint64_t ArrayOf8Unsigned8BitLittleEndianHoldingU64ToU64(std::array<std::uint8_t, 8> const& b) noexcept {
  return Private_ns::FromLittleEndian<std::uint64_t>(b);
}
constexpr std::int16_t ArrayOf2Unsigned8BitLittleEndianHoldingS16ToS16(std::array<std::uint8_t, 2> const& b) noexcept {
  return std::bit_cast<std::int16_t>(Private_ns::FromLittleEndian<std::uint16_t>(b));
}
constexpr std::int32_t ArrayOf4Unsigned8BitLittleEndianHoldingS32ToS32(std::array<std::uint8_t, 4> const& b) noexcept {
  return std::bit_cast<std::int32_t>(Private_ns::FromLittleEndian<std::uint32_t>(b));
}
constexpr std::int64_t ArrayOf8Unsigned8BitLittleEndianHoldingS64ToS64(std::array<std::uint8_t, 8> const& b) noexcept {
  return std::bit_cast<std::int64_t>(Private_ns::FromLittleEndian<std::uint64_t>(b));
}

constexpr std::array<std::uint8_t, 2> U16ToArrayOf2UnsignedCharLittleEndianHoldingU16(std::uint16_t v) noexcept {
  return Private_ns::ToLittleEndian<2>(v);
}
constexpr std::array<std::uint8_t, 4> U32ToArrayOf4UnsignedCharLittleEndianHoldingU32(std::uint32_t v) noexcept {
  return Private_ns::ToLittleEndian<4>(v);
}
constexpr std::array<std::uint8_t, 8> U64ToArrayOf8UnsignedCharLittleEndianHoldingU64(std::uint64_t v) noexcept {
  return Private_ns::ToLittleEndian<8>(v);
}
constexpr std::array<std::uint8_t, 2> S16ToArrayOf2UnsignedCharLittleEndianHoldingS16(std::int16_t v) noexcept {
  return Private_ns::ToLittleEndian<2>(std::bit_cast<std::uint16_t>(v));
}
constexpr std::array<std::uint8_t, 4> S32ToArrayOf4UnsignedCharLittleEndianHoldingS32(std::int32_t v) noexcept {
  return Private_ns::ToLittleEndian<4>(std::bit_cast<std::uint32_t>(v));
}
constexpr std::array<std::uint8_t, 8> S64ToArrayOf8UnsignedCharLittleEndianHoldingS64(std::int64_t v) noexcept {
  return Private_ns::ToLittleEndian<8>(std::bit_cast<std::uint64_t>(v));
}

// Relies on the processor's two's complement representation.
struct Conversions2sComplementProcessor {
  static constexpr std::int8_t U8Holding2sComplementS8ToS8(std::uint8_t v) noexcept {
    return std::bit_cast<std::int8_t>(v);
  }
  static constexpr std::int16_t U16Holding2sComplementS16ToS16(std::uint16_t v) noexcept {
    return std::bit_cast<std::int16_t>(v);
  }
  static constexpr std::int32_t U32Holding2sComplementS32ToS32(std::uint32_t v) noexcept {
    return std::bit_cast<std::int32_t>(v);
  }
  static constexpr std::uint8_t S8ToU8Holding2sComplementS8(std::int8_t v) noexcept {
    return std::bit_cast<std::uint8_t>(v);
  }
  static constexpr std::uint16_t S16ToU16Holding2sComplementS16(std::int16_t v) noexcept {
    return std::bit_cast<std::uint16_t>(v);
  }
  static constexpr std::uint32_t S32ToU32Holding2sComplementS32(std::int32_t v) noexcept {
    return std::bit_cast<std::uint32_t>(v);
  }
};

// Computes the same results arithmetically, without relying on the
// representation. Kept and unused by the engine, which reads with the
// processor's variant; a test holds the two to the same results.
struct ConversionsPortable {
 private:
  template <class Signed, class Unsigned>
  static constexpr Signed ToSigned(Unsigned v) noexcept {
    constexpr Unsigned signBit = static_cast<Unsigned>(Unsigned{1} << (sizeof(Unsigned) * 8 - 1));
    if (v < signBit) return static_cast<Signed>(v);
    return static_cast<Signed>(-static_cast<std::int64_t>(signBit - (v - signBit)));
  }
  template <class Unsigned, class Signed>
  static constexpr Unsigned ToUnsigned(Signed v) noexcept {
    if (v >= 0) return static_cast<Unsigned>(v);
    constexpr std::uint64_t range = std::uint64_t{1} << (sizeof(Unsigned) * 8);
    return static_cast<Unsigned>(range - static_cast<std::uint64_t>(-static_cast<std::int64_t>(v)));
  }

 public:
  static constexpr std::int8_t U8Holding2sComplementS8ToS8(std::uint8_t v) noexcept { return ToSigned<std::int8_t>(v); }
  static constexpr std::int16_t U16Holding2sComplementS16ToS16(std::uint16_t v) noexcept {
    return ToSigned<std::int16_t>(v);
  }
  static constexpr std::int32_t U32Holding2sComplementS32ToS32(std::uint32_t v) noexcept {
    return ToSigned<std::int32_t>(v);
  }
  static constexpr std::uint8_t S8ToU8Holding2sComplementS8(std::int8_t v) noexcept {
    return ToUnsigned<std::uint8_t>(v);
  }
  static constexpr std::uint16_t S16ToU16Holding2sComplementS16(std::int16_t v) noexcept {
    return ToUnsigned<std::uint16_t>(v);
  }
  static constexpr std::uint32_t S32ToU32Holding2sComplementS32(std::int32_t v) noexcept {
    return ToUnsigned<std::uint32_t>(v);
  }
};

}  // namespace TypeConversion_ns
