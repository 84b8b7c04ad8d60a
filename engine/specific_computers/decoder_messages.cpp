// The decoders' messages, raised in one place each.
#include "specific_computers/decoder_messages.h"

#include <stdexcept>

namespace SpecificComputers_ns::Private_ns {

[[noreturn]] void StartBitUnreadableNR() { throw std::runtime_error("Start bit unreadable"); }
[[noreturn]] void DataBitUnreadableNR() { throw std::runtime_error("Data bit unreadable"); }
[[noreturn]] void ParityBitUnreadableNR() { throw std::runtime_error("Parity bit unreadable"); }
[[noreturn]] void StopBitUnreadableNR() { throw std::runtime_error("Stop bit unreadable"); }
[[noreturn]] void ByteStartOrDataEndMarkUnreadableNR() {
  throw std::runtime_error("Byte start mark or data end mark unreadable");
}
[[noreturn]] void GapUnreadableNR() { throw std::runtime_error("Gap unreadable"); }

}  // namespace SpecificComputers_ns::Private_ns
