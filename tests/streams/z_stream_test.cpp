// The inflater's refill rules: every fill brings new bytes, and the data ends
// cleanly whatever the compressed size.
#include <gtest/gtest.h>

#include <sstream>

#include "streams/z_stream.h"
#include "tape_generator.h"

namespace {

using StreamConvenience_ns::ZStream;
using TapeGenerator_ns::Bytes;

// Takes every byte the way the CSW reader does.
Bytes InflateByteByByte(Bytes const& compressed) {
  std::istringstream input(std::string(compressed.begin(), compressed.end()));
  ZStream zStream;
  zStream.Initialise();
  Bytes out;
  bool ended = zStream.LoadBuffer(input);
  while (!ended) {
    out.push_back(zStream.Peek());
    ended = zStream.Advance(input);
  }
  EXPECT_EQ(zStream.Peek(), 0) << "nothing to peek at after the end";
  return out;
}

Bytes Pattern(std::size_t size) {
  Bytes data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>((i * 7 + i / 300) & 0xFF);
  return data;
}

TEST(ZStream, InflatesWholeDataAcrossFillsAtAnySize) {
  for (std::size_t size : {0u, 1u, 2047u, 2048u, 2049u, 4096u, 10000u}) {
    for (int level : {0, 9}) {
      Bytes const data = Pattern(size);
      EXPECT_EQ(InflateByteByByte(TapeGenerator_ns::ZlibCompress(data, level)), data) << size << " level " << level;
    }
  }
}

TEST(ZStream, CompressedSizeAMultipleOf2048EndsWithoutStaleBytes) {
  for (std::size_t compressedSize : {2048u, 4096u, 6144u}) {
    Bytes data;
    Bytes compressed;
    for (std::size_t size = compressedSize - 40; size < compressedSize; ++size) {
      data = Pattern(size);
      compressed = TapeGenerator_ns::ZlibCompress(data, 0);
      if (compressed.size() == compressedSize) break;
    }
    ASSERT_EQ(compressed.size(), compressedSize);
    EXPECT_EQ(InflateByteByByte(compressed), data);
  }
}

// A last piece of input that holds only the stream's checksum inflates to
// nothing; the fill must not hand the previous fill's bytes out again.
TEST(ZStream, APieceOfInputWithNoOutputIsNotAFill) {
  Bytes data = Pattern(3000);
  Bytes compressed = TapeGenerator_ns::ZlibCompress(data, 9);
  compressed.resize(compressed.size() + 2048, 0);  // stray bytes after the stream
  EXPECT_EQ(InflateByteByByte(compressed), data);
}

TEST(ZStream, CorruptDataRaisesTheDecompressingMessage) {
  std::istringstream input(std::string("\x78\x9C\xFF\xFF\xFF\xFF", 6));
  ZStream zStream;
  zStream.Initialise();
  try {
    zStream.LoadBuffer(input);
    FAIL() << "corrupt data must raise";
  } catch (std::runtime_error const& failure) {
    EXPECT_STREQ(failure.what(), "Decompressing Z Stream error");
  }
}

}  // namespace
