// The decoders' messages: each raised by one function, shared by every
// decoder that can meet it.
#pragma once

namespace SpecificComputers_ns::Private_ns {

[[noreturn]] void StartBitUnreadableNR();
[[noreturn]] void DataBitUnreadableNR();
[[noreturn]] void ParityBitUnreadableNR();
[[noreturn]] void StopBitUnreadableNR();
[[noreturn]] void ByteStartOrDataEndMarkUnreadableNR();
[[noreturn]] void GapUnreadableNR();

}  // namespace SpecificComputers_ns::Private_ns
