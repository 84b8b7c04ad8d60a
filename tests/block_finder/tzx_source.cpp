#include "tzx_source.h"

#include "file_blocks.h"
#include "tape_generator.h"

namespace TZXSource_ns {

namespace {

using FileBlocks_ns::WithChecksum;
using TapeGenerator_ns::AppendLittleEndian;

Bytes Counting(std::size_t size, std::size_t step) { return FileBlocks_ns::Counting(size, step, 3); }

}  // namespace

TZXSource MakeSource() {
  TZXSource source;
  Bytes& tzx = source.file;
  TapeGenerator_ns::AppendText(tzx, "ZXTape!");
  tzx.insert(tzx.end(), {0x1A, 1, 20});
  auto const standard = [&](Bytes const& block, int pause) {
    tzx.push_back(0x10);
    AppendLittleEndian(tzx, static_cast<std::uint64_t>(pause), 2);
    AppendLittleEndian(tzx, block.size(), 2);
    tzx.insert(tzx.end(), block.begin(), block.end());
    source.dataBlocks.push_back(block);
  };
  Bytes header{0x00, 'f', 'o', 'u', 'n', 'd', ' ', ' ', ' ', ' ', ' ', 0x10, 0x00, 0x00, 0x80, 0x00, 0x00};
  standard(WithChecksum(0x00, header), 1000);
  standard(WithChecksum(0xFF, Counting(400, 29)), 1000);
  // Turbo: pilot 1800 x 2000, sync 500/600, zero 600, one 1200, whole last byte.
  Bytes const turbo = WithChecksum(0xFF, Counting(250, 13));
  tzx.push_back(0x11);
  for (int value : {1800, 500, 600, 600, 1200, 2000}) AppendLittleEndian(tzx, static_cast<std::uint64_t>(value), 2);
  tzx.push_back(8);
  AppendLittleEndian(tzx, 1000, 2);
  AppendLittleEndian(tzx, turbo.size(), 3);
  tzx.insert(tzx.end(), turbo.begin(), turbo.end());
  source.dataBlocks.push_back(turbo);
  // Pure data at the ROM's bit timings, 5 bits in the last byte.
  Bytes pure = Counting(60, 7);
  pure.back() &= 0xF8;
  tzx.push_back(0x14);
  for (int value : {855, 1710}) AppendLittleEndian(tzx, static_cast<std::uint64_t>(value), 2);
  tzx.push_back(5);
  AppendLittleEndian(tzx, 1000, 2);
  AppendLittleEndian(tzx, pure.size(), 3);
  tzx.insert(tzx.end(), pure.begin(), pure.end());
  source.dataBlocks.push_back(pure);
  standard(WithChecksum(0xFF, Counting(100, 5)), 0);
  return source;
}

}  // namespace TZXSource_ns
