// Reader behaviour that the tape opening never shows: opening a reader that
// is already open, a missing file, and reopening after closing.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "sound_devices/csw_sound.h"
#include "sound_devices/tape_sound.h"
#include "tape_generator.h"

namespace {

using namespace TapeGenerator_ns;

void ExpectRefusesSecondOpen(SoundDevices_ns::PulsesFromFileInterface& reader, std::string const& path,
                             char const* message) {
  reader.Open(path);
  try {
    reader.Open(path);
    FAIL() << "a second Open must fail";
  } catch (std::runtime_error const& failure) {
    EXPECT_STREQ(failure.what(), message);
  }
  reader.Close();
  EXPECT_FALSE(reader.IsStreamOpen());
  EXPECT_FALSE(reader.Close()) << "closing a closed reader does nothing";
}

TEST(SoundDeviceLayers, AlreadyOpenMessageNamesTheReadersFormat) {
  TemporaryDirectory dir;
  SoundDevicesConcrete_ns::CSWSound csw;
  csw.SetAllowCSW1Point1();
  ExpectRefusesSecondOpen(csw, WriteTapeFile(dir, "a.csw", MakeCSW({5, 6})), "A CSW file is already open");
  FakeHost_ns::FakeHost host;
  SoundDevicesConcrete_ns::TapeSound tap(host);
  ExpectRefusesSecondOpen(tap, WriteTapeFile(dir, "a.tap", MakeTAP({400, 400})), "A TAP file is already open");
}

TEST(SoundDeviceLayers, MissingFileNamesThePathAsGiven) {
  SoundDevicesConcrete_ns::CSWSound reader;
  std::string const path = "no/such/dir/../tape.csw";
  try {
    reader.Open(path);
    FAIL() << "opening a missing file must fail";
  } catch (std::runtime_error const& failure) {
    EXPECT_EQ(std::string(failure.what()), "Could not open " + path);
  }
  EXPECT_FALSE(reader.IsStreamOpen());
}

TEST(SoundDeviceLayers, AClosedReaderOpensAnotherFileFromScratch) {
  TemporaryDirectory dir;
  SoundDevicesConcrete_ns::CSWSound reader;
  CSWOptions rle;
  rle.compression = CSWCompression::RLE;
  rle.samplingRate = 1000;
  reader.Open(WriteTapeFile(dir, "one.csw", MakeCSW({100, 200, 300}, rle)));
  EXPECT_EQ(reader.NumberOfPulses(), 3);
  EXPECT_EQ(reader.NumberOfSamples(), 600);
  EXPECT_DOUBLE_EQ(reader.TotalTime(), 0.6);
  EXPECT_EQ(reader.GetNextPulseLength(), 100) << "positioned at the first pulse after opening";
  reader.FullRewind();
  EXPECT_EQ(reader.GetNextPulseLength(), 100) << "a full rewind returns to the first pulse";
  reader.Close();
  EXPECT_EQ(reader.NumberOfPulses(), 0);
  EXPECT_EQ(reader.QuerySamplingRate(), 0u);

  reader.Open(WriteTapeFile(dir, "two.csw", MakeCSW({7}, {})));
  EXPECT_EQ(reader.NumberOfPulses(), 1);
  EXPECT_EQ(reader.QueryCompressionType(), SoundDevicesConcrete_ns::CompressionType::ZRLE);
  EXPECT_EQ(reader.GetNextPulseLength(), 7);
  EXPECT_EQ(reader.GetNextPulseLength(), 0);
  EXPECT_EQ(reader.GetNextPulseLength(), 0) << "a finished reader keeps returning 0";
  EXPECT_NO_THROW(SoundDevices_ns::CheckNumberOfPulsesRead(reader));
}

}  // namespace
