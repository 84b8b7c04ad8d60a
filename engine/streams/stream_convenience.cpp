#include "streams/stream_convenience.h"

#include <stdexcept>

namespace StreamConvenience_ns::Private_ns {

void ReadErrorNR() { throw std::runtime_error("File reading error"); }

void WriteErrorNR() { throw std::runtime_error("File writing error"); }

}  // namespace StreamConvenience_ns::Private_ns
