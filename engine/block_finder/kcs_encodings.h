// The KCS family's encodings as the finder reports them, each with the
// framing its decoder reads, in the order they are tried: the slow ones
// first (fast data never pass as slow), then the framings with more bits
// after the data before the plainest.
#pragma once

#include <array>

#include "specific_computers/kcs_variants.h"
#include "taprocore.h"

namespace BlockFinder_ns {

struct KCSEncoding {
  BlockEncoding encoding;
  SpecificComputers_ns::KCSVariant variant;
};

inline constexpr std::array<KCSEncoding, 6> KCSEncodingsTried{{
    {Atom300Encoding, SpecificComputers_ns::Atom300Variant},
    {KCS300Encoding, SpecificComputers_ns::KCS300Variant},
    {MSX8N2Encoding, SpecificComputers_ns::MSXVariant},
    {MSX8E1Encoding, SpecificComputers_ns::EvenParityVariant},
    {MSX8O1Encoding, SpecificComputers_ns::OddParityVariant},
    {BBC1200Encoding, SpecificComputers_ns::BBC1200Variant},
}};
// Same signal as the BBC at 1200 baud; told by the Atom's header.
inline constexpr KCSEncoding Atom1200{Atom1200Encoding, SpecificComputers_ns::Atom1200Variant};

// The framing of a KCS family encoding; null for any other encoding.
inline SpecificComputers_ns::KCSVariant const* KCSVariantOf(BlockEncoding encoding) noexcept {
  if (encoding == Atom1200.encoding) return &Atom1200.variant;
  for (KCSEncoding const& tried : KCSEncodingsTried) {
    if (tried.encoding == encoding) return &tried.variant;
  }
  return nullptr;
}

}  // namespace BlockFinder_ns
