// The finder's blocks as text, the same in every host: one table line each,
// or JSON with every figure the finder reports (bytes as hex).
#pragma once

#include <ostream>
#include <string>

#include "taprocore.h"

namespace FoundBlocksText_ns {

char const* KindName(FoundBlockKind kind) noexcept;
char const* EncodingName(BlockEncoding encoding) noexcept;
char const* ChecksumName(ChecksumVerdict verdict) noexcept;

void WriteTableHeading(std::ostream& out);
void WriteTableLine(std::ostream& out, std::int64_t number, FoundBlock const& block);

// One file's entry of the JSON array: {"file": ..., "blocks": [...]}.
void WriteJSONFile(std::ostream& out, std::string const& file, BlockFinderResult const& blocks);
// A file that failed: {"file": ..., "error": ...}.
void WriteJSONFailure(std::ostream& out, std::string const& file, std::string const& message);

bool HasBadChecksum(BlockFinderResult const& blocks) noexcept;

}  // namespace FoundBlocksText_ns
