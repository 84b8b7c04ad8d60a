// The point colours file beside a tape: one gzip stream holding the number
// of points (u32) and then one colour (s32) per point, little endian.
#pragma once

#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace PulseColour_ns::Private_ns {

// Writes the colour of every point, asking the host for each. The file is
// written under a temporary name beside the old one and replaces it only
// when complete, so a failure never costs the colours already saved.
void SavePointColours(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host);

// Reads the whole file and, only when it matches the tape, sends its
// colours to the host in one call as merged runs.
void LoadPointColours(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host);

}  // namespace PulseColour_ns::Private_ns
