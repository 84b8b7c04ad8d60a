// Walks the pulse store two pulses (one wave) at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "tape_information/pulse_range.h"

namespace TapeInformation_ns {

class WaveFromPulsesConstIter {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::int64_t;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = std::int64_t;

  WaveFromPulsesConstIter() = default;
  explicit WaveFromPulsesConstIter(PulseConstIter pulse) noexcept : pulse(pulse) {}

  // The wavelength: the pointed-to pulse and the next one.
  std::int64_t operator*() const noexcept { return std::int64_t{pulse[0]} + pulse[1]; }
  std::int64_t operator[](difference_type n) const noexcept { return *(*this + n); }

  WaveFromPulsesConstIter& operator++() noexcept {
    pulse += 2;
    return *this;
  }
  WaveFromPulsesConstIter operator++(int) noexcept {
    auto old = *this;
    ++*this;
    return old;
  }
  WaveFromPulsesConstIter& operator--() noexcept {
    pulse -= 2;
    return *this;
  }
  WaveFromPulsesConstIter operator--(int) noexcept {
    auto old = *this;
    --*this;
    return old;
  }
  WaveFromPulsesConstIter& operator+=(difference_type n) noexcept {
    pulse += 2 * n;
    return *this;
  }
  WaveFromPulsesConstIter& operator-=(difference_type n) noexcept {
    pulse -= 2 * n;
    return *this;
  }
  friend WaveFromPulsesConstIter operator+(WaveFromPulsesConstIter it, difference_type n) noexcept { return it += n; }
  friend WaveFromPulsesConstIter operator+(difference_type n, WaveFromPulsesConstIter it) noexcept { return it += n; }
  friend WaveFromPulsesConstIter operator-(WaveFromPulsesConstIter it, difference_type n) noexcept { return it -= n; }
  // Waves between the two: the pulses between them divided by 2.
  friend difference_type operator-(WaveFromPulsesConstIter a, WaveFromPulsesConstIter b) noexcept {
    return (a.pulse - b.pulse) / 2;
  }
  friend bool operator==(WaveFromPulsesConstIter a, WaveFromPulsesConstIter b) noexcept { return a.pulse == b.pulse; }
  friend auto operator<=>(WaveFromPulsesConstIter a, WaveFromPulsesConstIter b) noexcept { return a.pulse <=> b.pulse; }

  PulseConstIter QueryAdaptee() const noexcept { return pulse; }

 private:
  PulseConstIter pulse{};
};

using WaveIterRange = std::pair<WaveFromPulsesConstIter, WaveFromPulsesConstIter>;

// The whole waves of a pulse range (a trailing odd pulse is left out).
inline WaveIterRange MakeWaveIterRange(PulseIterRange const& pulses) noexcept {
  auto const waves = (pulses.second - pulses.first) / 2;
  WaveFromPulsesConstIter const first(pulses.first);
  return {first, first + waves};
}

}  // namespace TapeInformation_ns
