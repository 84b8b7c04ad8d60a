// Walking the blocks of an existing TZX file to its end, so that new blocks
// can follow the last one. The walk reads only what it needs to find each
// block's length; it does not interpret the blocks.
#pragma once

#include <array>
#include <istream>
#include <optional>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

// How to find the length of a block's body (every byte after its ID):
// pass over `skip` bytes, read an unsigned little-endian length field of
// `fieldBytes` bytes (none when 0, then n = 0), and the body is
// multiplier * n + addend bytes long.
struct BodyLengthRule {
  unsigned char skip;
  unsigned char fieldBytes;
  unsigned char multiplier;
  unsigned char addend;
};

namespace Rules_ns {
// A block of the TZX 1.20 extension rule: a 4-byte length of what follows.
inline constexpr BodyLengthRule Extension{0, 4, 1, 4};
inline constexpr BodyLengthRule Fixed(unsigned char bytes) { return {0, 0, 0, bytes}; }
}  // namespace Rules_ns

inline constexpr std::array<BodyLengthRule, 256> MakeBodyLengthRules() {
  using namespace Rules_ns;
  std::array<BodyLengthRule, 256> rules{};
  rules.fill(Extension);         // every ID not named below, 0x2A and 0x2B among them
  rules[0x10] = {2, 2, 1, 4};    // standard speed data
  rules[0x11] = {15, 3, 1, 18};  // turbo speed data
  rules[0x12] = Fixed(4);        // pure tone
  rules[0x13] = {0, 1, 2, 1};    // pulse sequence
  rules[0x14] = {7, 3, 1, 10};   // pure data
  rules[0x15] = {5, 3, 1, 8};    // direct recording
  rules[0x16] = Extension;       // C64 ROM type data
  rules[0x17] = Extension;       // C64 turbo tape data
  rules[0x18] = Extension;       // CSW recording
  rules[0x19] = Extension;       // generalized data
  rules[0x20] = Fixed(2);        // pause or stop the tape
  rules[0x21] = {0, 1, 1, 1};    // group start
  rules[0x22] = Fixed(0);        // group end
  rules[0x23] = Fixed(2);        // jump to block
  rules[0x24] = Fixed(2);        // loop start
  rules[0x25] = Fixed(0);        // loop end
  rules[0x26] = {0, 2, 2, 2};    // call sequence
  rules[0x27] = Fixed(0);        // return from sequence
  rules[0x28] = {0, 2, 1, 2};    // select block
  rules[0x30] = {0, 1, 1, 1};    // text description
  rules[0x31] = {1, 1, 1, 2};    // message block
  rules[0x32] = {0, 2, 1, 2};    // archive info
  rules[0x33] = {0, 1, 3, 1};    // hardware type
  rules[0x34] = Fixed(8);        // emulation info
  rules[0x35] = {16, 4, 1, 20};  // custom info
  rules[0x40] = {1, 3, 1, 4};    // snapshot
  rules[0x5A] = Fixed(9);        // glue block
  return rules;
}

inline constexpr std::array<BodyLengthRule, 256> BodyLengthRules = MakeBodyLengthRules();

// Walks from the read position (just after the header) block by block. A
// file that ends inside a block, or whose last block claims more bytes than
// are left, ends the walk there. Raises "File reading error" when the stream
// fails for another reason.
class TZXBlockWalk {
 public:
  explicit TZXBlockWalk(std::istream& stream);

  // The position of the next block's ID, passing over the block; nothing
  // once the walk has ended, and then the stream state is clear.
  std::optional<std::streamoff> NextBlock();

 private:
  void Finish();

  std::istream& stream;
  std::streamoff end;
  bool finished = false;
};

// Walks to the end, leaving the stream state clear.
void WalkBlocksToTheEnd(std::istream& stream);

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
