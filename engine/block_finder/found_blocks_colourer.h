// Colours found blocks as a user would by hand: the carrier tone, the sync
// pulses as the data start mark, the data with its decoder's colours (an
// undecoded stretch as a sequence of pulses), and the gap.
#pragma once

#include "block_finder/found_block.h"
#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace BlockFinder_ns {

void ColourFoundBlocks(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                       FoundBlocks const& blocks);

}  // namespace BlockFinder_ns
