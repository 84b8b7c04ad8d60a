#include "host_interface/host_interface.h"

#include <stdexcept>

namespace HostInterface_ns {

void RaiseIfHostRefused(char const* refusal) {
  if (refusal != nullptr) throw std::runtime_error(refusal);
}

}  // namespace HostInterface_ns
