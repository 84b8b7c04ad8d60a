// What the window does with a tape file it is given, for the tape reader
// targets: open it, ask the time queries, decode the whole tape under one
// computer family (chosen by the input's size, so that mutations soon try
// every family, while one input costs one decoding, not twelve). Any
// failure must be a standard exception (a message to the user); a crash or
// a sanitizer report is a fault. So is an opening that hands the host
// another number of pulses than the summary announced.
#pragma once

#include <cstddef>
#include <cstdint>

namespace FuzzSupport_ns {

void OpenQueryAndDecode(std::uint8_t const* data, std::size_t size, char const* fileName);

}  // namespace FuzzSupport_ns
