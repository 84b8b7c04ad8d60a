// What the file formats written in the decoded bytes say about them: the
// checksums the machines' loaders verify, and the file names they show.
#pragma once

#include <string>
#include <vector>

#include "taprocore.h"

namespace BlockFinder_ns {

using DecodedByteString = std::vector<unsigned char>;

// A name as plain ASCII (valid UTF-8): any other byte shows as '?', and
// the spaces that pad it are dropped.
std::string PlainName(DecodedByteString::const_iterator first, DecodedByteString::const_iterator last);

// A BBC/Electron block: the sync byte 0x2A, the file name ended by 0, the
// header, its CRC, the data and the data's CRC (CRC-16 with the polynomial
// 0x1021 from 0, high byte first). NoChecksum for bytes of no such block.
ChecksumVerdict AcornBlockChecksum(DecodedByteString const& bytes) noexcept;
std::string AcornBlockName(DecodedByteString const& bytes);
// The Atom's header begins with four asterisks.
bool IsAtomHeader(DecodedByteString const& bytes) noexcept;

// A Commodore block: nine countdown bytes, the data, and their XOR.
// NoChecksum without the countdown.
ChecksumVerdict CommodoreChecksum(DecodedByteString const& bytes) noexcept;
// The name of a Commodore file header block, "" for any other block.
std::string CommodoreName(DecodedByteString const& bytes);

}  // namespace BlockFinder_ns
