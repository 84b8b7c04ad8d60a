// The engine's WAV reader: what it refuses, the values it reads, and the
// byte-exact copy of a file around rewritten samples.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sound_devices/wave_sound.h"
#include "tape_generator.h"
#include "wav_writer.h"

namespace {

using TapeGenerator_ns::Bytes;
using TestSupport_ns::Chunk;
using TestSupport_ns::FormatChunk;
using TestSupport_ns::RiffWave;
using TestSupport_ns::WavLayout;
using WaveFile = SoundDevicesConcrete_ns::WaveSound<SoundDevicesConcrete_ns::NoRestrictionOfSampleSize,
                                                    SoundDevicesConcrete_ns::DoNotRemoveSlack>;

WavLayout const mono16{44100, 1, 16, false, false};
WavLayout const mono8{44100, 1, 8, false, false};

Bytes Samples16(std::initializer_list<int> values) {
  Bytes bytes;
  for (int value : values) TapeGenerator_ns::AppendLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
  return bytes;
}

Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

Bytes WithFormatField(WavLayout const& layout, std::size_t offset, std::uint32_t value, int size) {
  Bytes format = FormatChunk(layout);
  for (int i = 0; i < size; ++i)
    format[8 + offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  return RiffWave({format, Chunk("data", Samples16({1, 2, 3}))});
}

struct RefusalCase {
  char const* name;
  Bytes bytes;
  std::string message;
};

std::vector<RefusalCase> RefusalCases() {
  Bytes const plain = RiffWave({FormatChunk(mono16), Chunk("data", Samples16({1, 2, 3, 4}))});
  Bytes riffLengthOneShort = plain;
  riffLengthOneShort[4] -= 1;
  Bytes hugeChunk = RiffWave({FormatChunk(mono16), Chunk("junk", Bytes(8, 0)), Chunk("data", Samples16({1}))});
  hugeChunk[36 + 7] = 0x80;  // the junk chunk's length becomes 2^31 + 8
  return {
      {"noRiff", WithByte(plain, 3, 'X'), "The WAV file doesn't appear to be valid"},
      {"noWave", WithByte(plain, 11, 'X'), "The WAV file doesn't appear to be valid"},
      {"riffLengthOneShort", riffLengthOneShort, "The WAV file has an incorrect data length in the header"},
      {"chunkOf2To31", hugeChunk, "The WAV file has an incorrect length in a chunk identifier"},
      {"floatSamples", WithFormatField(mono16, 0, 3, 2), "The WAV file uses a compression data format.  Unsupported"},
      {"stereo", WithFormatField(mono16, 2, 2, 2), "Number of channels must be 1"},
      {"rateAbove2To31", WithFormatField(mono16, 4, 0x80000000u, 4),
       "The WAV file sampling rate is more than 2147483647"},
      {"twentyFourBits", WithFormatField(mono16, 14, 24, 2),
       "Sound samples input format does not have 8, 16 or 32 bit samples"},
      {"twoDataChunks", RiffWave({FormatChunk(mono16), Chunk("data", Samples16({1})), Chunk("data", Samples16({2}))}),
       "The WAV file has more than one data chunk"},
      {"noFormatChunk", RiffWave({Chunk("data", Samples16({1, 2}))}), "The WAV file hasn't got a format chunk"},
      {"noDataChunk", RiffWave({FormatChunk(mono16)}), "The WAV file hasn't got samples"},
      {"emptyDataChunk", RiffWave({FormatChunk(mono16), Chunk("data", {})}), "The WAV file hasn't got samples"},
      {"oneByteOf16Bits", RiffWave({FormatChunk(mono16), Chunk("data", {7})}), "The WAV file hasn't got samples"},
  };
}

class WaveSoundRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WaveSoundRefusalTest, RaisesItsMessage) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  TapeGenerator_ns::WriteFile(folder.File("tape.wav"), GetParam().bytes);
  WaveFile wave;
  try {
    wave.Open(folder.File("tape.wav"));
    FAIL() << "opened";
  } catch (std::exception const& failure) {
    EXPECT_EQ(std::string(failure.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Malformed, WaveSoundRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(WaveSoundReading, DecodesEachSampleSizeAndCountsSamplesNotBytes) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  struct Case {
    WavLayout layout;
    Bytes data;
    std::vector<int> values;
  };
  std::vector<Case> const cases{
      {mono8, {0x80, 0x00, 0xFF, 0x7F}, {0, -128, 127, -1}},
      {mono16, {0x00, 0x80, 0xFF, 0x7F, 0xFF, 0xFF}, {-32768, 32767, -1}},
      {{44100, 1, 32, false, false}, {0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00}, {-2147483647 - 1, 1}},
  };
  for (auto const& c : cases) {
    TapeGenerator_ns::WriteFile(folder.File("tape.wav"), RiffWave({FormatChunk(c.layout), Chunk("data", c.data)}));
    WaveFile wave;
    wave.Open(folder.File("tape.wav"));
    EXPECT_EQ(wave.NumberOfSamples(), static_cast<std::int64_t>(c.values.size()));
    EXPECT_EQ(wave.PeekAtNextSample(), c.values.front());
    std::vector<int> read;
    for (std::size_t i = 0; i < c.values.size(); ++i) read.push_back(wave.GetNextSample());
    EXPECT_EQ(read, c.values) << c.layout.bitsPerSample << "-bit";
  }

  Bytes thousand;
  for (int i = 0; i < 1000; ++i) TapeGenerator_ns::AppendLittleEndian(thousand, static_cast<std::uint64_t>(i), 2);
  TapeGenerator_ns::WriteFile(folder.File("tape.wav"), RiffWave({FormatChunk(mono16), Chunk("data", thousand)}));
  WaveFile wave;
  wave.Open(folder.File("tape.wav"));
  EXPECT_EQ(wave.NumberOfSamples(), 1000);
}

TEST(WaveSoundCopy, KeepsEveryByteAroundTheSamplesOfEachSize) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  Bytes const listBefore = Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 4, 0, 0, 0, 't', 'a', 'p', 'e'});
  Bytes const listAfter = Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'C', 'M', 'T', 2, 0, 0, 0, 'o', 'k'});
  for (WavLayout const& layout : {mono8, mono16, WavLayout{22050, 1, 32, false, false}}) {
    Bytes const samples = TestSupport_ns::EncodeSamples({0.0, 0.5, -0.5, 0.99, -1.0, 0.25, -0.125}, layout);
    Bytes const source = RiffWave({listBefore, FormatChunk(layout), Chunk("data", samples), listAfter});
    TapeGenerator_ns::WriteFile(folder.File("in.wav"), source);

    WaveFile wave;
    wave.Open(folder.File("in.wav"));
    ASSERT_EQ(wave.NumberOfSamples(), 7);
    wave.OpenOutputFile(folder.File("out.wav"));
    wave.CopyHeaderToOutputFile();
    for (int i = 0; i < 7; ++i) wave.WriteSample(wave.GetNextSample());
    wave.WriteEndOfFileSlack();
    EXPECT_FALSE(wave.CloseOutputFile());
    // The slack: the pad byte after an odd-length data chunk, and the list.
    EXPECT_EQ(wave.FindLengthOfEndOfFileSlack(), static_cast<long long>(samples.size() % 2 + listAfter.size()));
    EXPECT_EQ(TapeGenerator_ns::ReadFile(folder.File("out.wav")), source) << layout.bitsPerSample << "-bit";
  }
}

}  // namespace
