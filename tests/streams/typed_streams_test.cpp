// Typed little-endian reads and writes, and how they meet the end of a file.
#include <gtest/gtest.h>

#include <sstream>

#include "streams/stream_convenience.h"
#include "streams/type_conversion.h"

namespace {

using namespace StreamConvenience_ns;

struct Owner {
  int endOfFileCalls = 0;
  void EndOfFile() noexcept { ++endOfFileCalls; }
};

using Reader = StreamInputConvenience<Owner, std::istringstream, TypeConversion_ns::Conversions2sComplementProcessor>;

TEST(TypedInput, ReadsLittleEndianValues) {
  Owner owner;
  Reader reader(&owner, &Owner::EndOfFile);
  reader.AccessStream().str(
      std::string("\x01\x02\x03"
                  "\x04\x05"
                  "\xFE\xFF\xFF\xFF",
                  9));
  EXPECT_EQ(reader.ReadU24AndCheckSuccess(), 0x030201u);
  EXPECT_EQ(reader.ReadU16AndCheckSuccess(), 0x0504u);
  EXPECT_EQ(reader.ReadU32AndCheckSuccess(), 0xFFFFFFFEu);
  EXPECT_EQ(owner.endOfFileCalls, 0);
}

TEST(TypedInput, EndOfFileInsideAValueCallsTheHandlerOnceAndRaisesNothing) {
  Owner owner;
  Reader reader(&owner, &Owner::EndOfFile);
  reader.AccessStream().str("\x07");
  EXPECT_NO_THROW(reader.ReadU32AndCheckSuccess());
  EXPECT_EQ(owner.endOfFileCalls, 1);
}

TEST(TypedInput, FailureWithoutEndOfFileIsAReadError) {
  Owner owner;
  Reader reader(&owner, &Owner::EndOfFile);
  reader.AccessStream().str("\x01\x02");
  reader.AccessStream().setstate(std::ios_base::failbit);
  EXPECT_THROW(
      {
        try {
          reader.ReadU16AndCheckSuccess();
        } catch (std::runtime_error const& e) {
          EXPECT_STREQ(e.what(), "File reading error");
          throw;
        }
      },
      std::runtime_error);
  reader.AccessStream().clear();
  reader.AccessStream().setstate(std::ios_base::badbit);
  EXPECT_THROW(reader.ReadU16AndCheckSuccess(), std::runtime_error);
  EXPECT_EQ(owner.endOfFileCalls, 0);
}

TEST(TypedOutput, WritesLittleEndianAndReportsFailuresThroughTheErrorFunction) {
  std::ostringstream out;
  OutputS32<char>{out}(-2);
  OutputU16<char>{out}(0x0102);
  OutputU32<char>{out}(0x03040506);
  EXPECT_EQ(out.str(), std::string("\xFE\xFF\xFF\xFF\x02\x01\x06\x05\x04\x03", 10));

  static int errors = 0;
  std::ostringstream failing;
  failing.setstate(std::ios_base::badbit);
  OutputU16<char>{failing, [] { ++errors; }}(1);
  EXPECT_EQ(errors, 1);
  OutputU16<char> withoutErrorFunction(failing);
  EXPECT_NO_THROW(withoutErrorFunction(1));
}

TEST(TypedOutput, CheckedWritesRaiseOnAFailedStreamButNotForNothing) {
  std::ostringstream out;
  Private_ns::StreamOutputConvenienceLayer<std::ostringstream> writer(out);
  std::uint8_t const bytes[] = {1, 2};
  writer.WriteArrayOfBytesAndCheckSuccess(bytes, 2);
  writer.WriteTextAndCheckSuccess("ab");
  EXPECT_EQ(out.str(), std::string("\x01\x02"
                                   "ab",
                                   4));
  out.setstate(std::ios_base::badbit);
  EXPECT_NO_THROW(writer.WriteArrayOfBytesAndCheckSuccess(bytes, 0)) << "a count of 0 writes and checks nothing";
  EXPECT_THROW(writer.WriteU8AndCheckSuccess(1), std::runtime_error);
  EXPECT_THROW(writer.WriteTextAndCheckSuccess(""), std::runtime_error);
}

TEST(TypeConversion, TwoWaysOfTwosComplementAgree) {
  using P = TypeConversion_ns::Conversions2sComplementProcessor;
  using Q = TypeConversion_ns::ConversionsPortable;
  for (std::uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
    EXPECT_EQ(P::U32Holding2sComplementS32ToS32(v), Q::U32Holding2sComplementS32ToS32(v)) << v;
    EXPECT_EQ(Q::S32ToU32Holding2sComplementS32(Q::U32Holding2sComplementS32ToS32(v)), v);
  }
  for (int v = 0; v < 65536; v += 257) {
    auto const u = static_cast<std::uint16_t>(v);
    EXPECT_EQ(P::U16Holding2sComplementS16ToS16(u), Q::U16Holding2sComplementS16ToS16(u));
    EXPECT_EQ(Q::S16ToU16Holding2sComplementS16(Q::U16Holding2sComplementS16ToS16(u)), u);
  }
  EXPECT_EQ(Q::U8Holding2sComplementS8ToS8(0x80), -128);
  EXPECT_EQ(TypeConversion_ns::ArrayOf4Unsigned8BitLittleEndianHoldingS32ToS32({0xFE, 0xFF, 0xFF, 0xFF}), -2);
  EXPECT_EQ(TypeConversion_ns::S16ToArrayOf2UnsignedCharLittleEndianHoldingS16(-2),
            (std::array<std::uint8_t, 2>{0xFE, 0xFF}));
  EXPECT_EQ(TypeConversion_ns::ArrayOf8Unsigned8BitLittleEndianHoldingU64ToU64({1, 2, 3, 4, 5, 6, 7, 8}),
            0x0807060504030201ull);
}

}  // namespace
