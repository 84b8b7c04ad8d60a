// Reproducible random data bytes for synthesized tapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport_ns {

std::vector<std::uint8_t> RandomBytes(std::size_t count, std::uint32_t seed);

}  // namespace TestSupport_ns
