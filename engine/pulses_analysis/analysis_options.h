// The small enumerations of the wave statistics.
#pragma once

#include <cstdint>

namespace PulsesAnalysis_ns {

// The class of a wave, as the analysis chart tags its bars.
enum class WaveCategory : std::uint8_t { Short = 0, Medium = 1, Long = 2 };

enum class ShouldFillChart : std::uint8_t { no = 1, yes = 2 };
enum class ShouldSetBaudRate : std::uint8_t { no = 1, yes = 2 };

namespace Private_ns {
// How many classes to find; also how many distinct wavelengths that needs.
enum class KMeansQuantity : int { Two = 2, Three = 3 };
}  // namespace Private_ns

}  // namespace PulsesAnalysis_ns
