// Debian's tzxlist (fuse-emulator-utils), the peer that reads what we write:
// its listing split into blocks.
#pragma once

#include <string>
#include <vector>

namespace TZXPeer_ns {

struct ListedBlock {
  int type = -1;                   // from "Block type 0x.."
  std::vector<std::string> lines;  // every line of the block, trimmed
  bool Has(std::string const& line) const;
  // The whole numbers of the first line that contains text, in order
  // (empty when no line does); of every such line.
  std::vector<long long> Numbers(std::string const& text) const;
  std::vector<std::vector<long long>> NumbersOfEach(std::string const& text) const;
};

struct Listing {
  int exitCode = -1;
  std::string output;  // stdout and stderr, for failure messages
  std::vector<ListedBlock> blocks;
  std::vector<int> Types() const;
};

// Runs tzxlist on the file.
Listing ListTZX(std::string const& path);

// The blocks of a .tap file (as tapeconv writes one), each without its
// 2-byte length; a last block cut short keeps what there is of it.
std::vector<std::vector<unsigned char>> TAPBlocks(std::vector<unsigned char> const& tap);

}  // namespace TZXPeer_ns
