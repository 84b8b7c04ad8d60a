// An independent recording: a TZX file written here, played into a WAV
// file by Debian's tape2wav (fuse-emulator-utils), converted by csw and
// decoded by the engine.
#include <gtest/gtest.h>

#include <filesystem>

#include "quality_support.h"
#include "run_program.h"
#include "tape_generator.h"

namespace CswQualityTest_ns {
namespace {

constexpr char tape2wav[] = "/usr/bin/tape2wav";
constexpr std::int64_t syncPulseLimit = 15;  // samples: the sync pulses are about 8, the pilot 27

// A TZX file of one standard speed data block (id 0x10): flag, bytes and
// their XOR checksum, as the Spectrum ROM saves them.
TapeGenerator_ns::Bytes TzxOfOneBlock(TapeGenerator_ns::Bytes const& data) {
  TapeGenerator_ns::Bytes block{0xFF};
  block.insert(block.end(), data.begin(), data.end());
  std::uint8_t checksum = 0;
  for (std::uint8_t byte : block) checksum ^= byte;
  block.push_back(checksum);
  TapeGenerator_ns::Bytes tzx;
  TapeGenerator_ns::AppendText(tzx, "ZXTape!");
  tzx.insert(tzx.end(), {0x1A, 1, 20, 0x10});
  TapeGenerator_ns::AppendLittleEndian(tzx, 1000, 2);  // pause after the block, ms
  TapeGenerator_ns::AppendLittleEndian(tzx, block.size(), 2);
  tzx.insert(tzx.end(), block.begin(), block.end());
  return tzx;
}

TEST(Tape2wavRecording, DecodesTheBlockBytes) {
  if (!std::filesystem::exists(tape2wav)) GTEST_SKIP() << "tape2wav (fuse-emulator-utils) is not installed";
  TestHost_ns::Host().Reset();
  TapeGenerator_ns::TemporaryDirectory const folder;
  TapeGenerator_ns::Bytes const data{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3, 0x7E, 0x12};
  TapeGenerator_ns::WriteFile(folder.File("tape.tzx"), TzxOfOneBlock(data));
  auto const played = TestSupport_ns::RunProgram(tape2wav, {folder.File("tape.tzx"), folder.File("tape.wav")});
  ASSERT_EQ(played.exitCode, 0) << played.standardError;

  std::string failure;
  DecoderTests_ns::Pulses const pulses = ConvertAndOpen(folder.File("tape.wav"), "-FL600 -FH4000", failure);
  ASSERT_FALSE(pulses.empty()) << failure;
  // The data start after the first two short pulses that follow the pilot.
  std::int64_t point = 0;
  while (point + 1 < static_cast<std::int64_t>(pulses.size()) &&
         !(pulses[static_cast<std::size_t>(point)] < syncPulseLimit &&
           pulses[static_cast<std::size_t>(point + 1)] < syncPulseLimit && point > 100))
    ++point;
  std::int64_t const first = point + 2;
  std::int64_t const bits = 8 * static_cast<std::int64_t>(data.size() + 2);
  ASSERT_LE(first + 2 * bits, static_cast<std::int64_t>(pulses.size()));

  DecoderTests_ns::Decoded const decoded = DecoderTests_ns::DecodeOpened(
      &TestHost_ns::Engine::PulseColourSetterCouplePulsesSpectrum, {first, first + 2 * bits});
  ASSERT_EQ(decoded.message, "");
  TapeGenerator_ns::Bytes expected{0xFF};
  expected.insert(expected.end(), data.begin(), data.end());
  std::uint8_t checksum = 0;
  for (std::uint8_t byte : expected) checksum ^= byte;
  expected.push_back(checksum);
  EXPECT_EQ(DecoderTests_ns::ReadSingleWaveBytes(decoded, pulses), expected);
}

}  // namespace
}  // namespace CswQualityTest_ns
