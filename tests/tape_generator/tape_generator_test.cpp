// The tape generator writes the bytes the formats define, so that reader
// tests built on it test the readers, not the generator.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "tape_generator.h"

namespace {

using namespace TapeGenerator_ns;

Bytes Inflate(Bytes const& compressed, std::size_t expectedSize) {
  Bytes out(expectedSize);
  uLongf size = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(out.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())), Z_OK);
  out.resize(size);
  return out;
}

Bytes Slice(Bytes const& bytes, std::size_t from, std::size_t count) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
               bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(TapeGenerator, RLEWritesShortPulsesAsOneByteAndOthersAsZeroAndFourBytes) {
  EXPECT_EQ(EncodeRLE({1, 255, 256, 10000, 0}),
            (Bytes{1, 255, 0, 0x00, 0x01, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(TapeGenerator, CSW2HeaderHoldsEveryFieldAtItsOffset) {
  CSWOptions options;
  options.samplingRate = 0x01020304;
  options.initialPolarityPositive = false;
  options.creatorsSignature = "Me";
  options.compression = CSWCompression::RLE;
  Bytes const file = MakeCSW({5, 300}, options);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 22), "Compressed Square Wave");
  EXPECT_EQ(file[0x16], 0x1A);
  EXPECT_EQ(Slice(file, 0x17, 2), (Bytes{2, 0}));
  EXPECT_EQ(Slice(file, 0x19, 4), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(Slice(file, 0x1D, 4), (Bytes{2, 0, 0, 0}));
  EXPECT_EQ(file[0x21], 1) << "RLE";
  EXPECT_EQ(file[0x22], 0x04) << "negative polarity, signature announced";
  EXPECT_EQ(file[0x23], 5) << "count, type, length and two letters";
  EXPECT_EQ(std::string(file.begin() + 0x24, file.begin() + 0x24 + 14), "Taprolux tests");
  EXPECT_EQ(Slice(file, 0x32, 2), (Bytes{0, 0}));
  EXPECT_EQ(Slice(file, 0x34, 5), (Bytes{1, 2, 2, 'M', 'e'}));
  EXPECT_EQ(Slice(file, 0x39, file.size() - 0x39), (Bytes{5, 0, 0x2C, 0x01, 0, 0}));
}

TEST(TapeGenerator, ZRLEDataInflatesToTheRLEOfThePulses) {
  Pulses const pulses{7, 8, 70000, 9};
  Bytes const file = MakeCSW(pulses);
  EXPECT_EQ(file[0x21], 2);
  EXPECT_EQ(file[0x23], 0) << "no extension";
  Bytes const rle = EncodeRLE(pulses);
  EXPECT_EQ(Inflate(Slice(file, 0x34, file.size() - 0x34), rle.size()), rle);
}

TEST(TapeGenerator, CSW101HeaderIs32BytesWithTwoByteRate) {
  CSWOptions options = CSW101Options();
  options.samplingRate = 22050;
  Bytes const file = MakeCSW({3}, options);
  ASSERT_EQ(file.size(), 33u);
  EXPECT_EQ(Slice(file, 0x17, 7), (Bytes{1, 1, 0x22, 0x56, 1, 1, 0}));
  EXPECT_EQ(file[0x20], 3);
}

TEST(TapeGenerator, CorruptHeaderRunsOnTheFinishedHeaderOnly) {
  CSWOptions options;
  options.compression = CSWCompression::RLE;
  options.corruptHeader = [](Bytes& header) { header.back() = 0xEE; };
  Bytes const file = MakeCSW({9}, options);
  EXPECT_EQ(file[file.size() - 2], 0xEE);
  EXPECT_EQ(file.back(), 9);
}

struct TAPCase {
  std::uint8_t version;
  Pulses pulses;
  Bytes data;
};

class TAPEncoding : public testing::TestWithParam<TAPCase> {};

TEST_P(TAPEncoding, WritesTheVersionsDataBytes) {
  TAPOptions options;
  options.version = GetParam().version;
  options.machine = 2;
  options.video = 1;
  Bytes const file = MakeTAP(GetParam().pulses, options);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 12), "C64-TAPE-RAW");
  EXPECT_EQ(Slice(file, 12, 4), (Bytes{GetParam().version, 2, 1, 0}));
  Bytes length;
  AppendLittleEndian(length, GetParam().data.size(), 4);
  EXPECT_EQ(Slice(file, 16, 4), length);
  EXPECT_EQ(Slice(file, 20, file.size() - 20), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Versions, TAPEncoding,
                         testing::Values(TAPCase{0, {192, 192, 1500, 1500}, {0x30, 0x00}},
                                         TAPCase{1, {192, 192, 400, 400}, {0x30, 0x64}},
                                         TAPCase{1, {192, 192, 400, 401}, {0x30, 0x00, 0x21, 0x03, 0x00}},
                                         TAPCase{2, {384, 8, 401, 402}, {0x30, 0x01, 0x00, 0x23, 0x03, 0x00}}),
                         [](auto const& info) {
                           return "Version" + std::to_string(info.param.version) + "Case" + std::to_string(info.index);
                         });

TEST(TapeGenerator, RefusesPulsesATAPVersionCannotHold) {
  TAPOptions v0;
  v0.version = 0;
  EXPECT_THROW(MakeTAP({1024, 1024}, v0), std::invalid_argument) << "1020 is the longest version 0 byte";
  EXPECT_THROW(MakeTAP({192}, {}), std::invalid_argument) << "unpaired";
  EXPECT_THROW(MakeTAP({100, 300}, {}), std::invalid_argument) << "unequal halves";
}

TEST(TapeGenerator, TemporaryDirectoryHoldsWrittenFilesAndGoesWithThem) {
  std::string path;
  {
    TemporaryDirectory dir;
    path = WriteTapeFile(dir, "a.tap", {1, 2, 3});
    EXPECT_EQ(path, dir.Path() + "/a.tap");
    EXPECT_EQ(ReadFile(path), (Bytes{1, 2, 3}));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
