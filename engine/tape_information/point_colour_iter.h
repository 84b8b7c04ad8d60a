// Walks the colours of points; each colour is asked of the host when read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "tape_information/pulse_range.h"

namespace TapeInformation_ns {

class TapeInformation;

class PointColourConstIter {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::int32_t;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = std::int32_t;

  PointColourConstIter() = default;
  PointColourConstIter(PulseConstIter pulse, TapeInformation const& tape) noexcept : pulse(pulse), tape(&tape) {}

  // One UIPointColour call per read.
  std::int32_t operator*() const;
  std::int32_t operator[](difference_type n) const { return *(*this + n); }

  PointColourConstIter& operator++() noexcept {
    ++pulse;
    return *this;
  }
  PointColourConstIter operator++(int) noexcept {
    auto old = *this;
    ++pulse;
    return old;
  }
  PointColourConstIter& operator--() noexcept {
    --pulse;
    return *this;
  }
  PointColourConstIter operator--(int) noexcept {
    auto old = *this;
    --pulse;
    return old;
  }
  PointColourConstIter& operator+=(difference_type n) noexcept {
    pulse += n;
    return *this;
  }
  PointColourConstIter& operator-=(difference_type n) noexcept {
    pulse -= n;
    return *this;
  }
  friend PointColourConstIter operator+(PointColourConstIter it, difference_type n) noexcept { return it += n; }
  friend PointColourConstIter operator+(difference_type n, PointColourConstIter it) noexcept { return it += n; }
  friend PointColourConstIter operator-(PointColourConstIter it, difference_type n) noexcept { return it -= n; }
  friend difference_type operator-(PointColourConstIter a, PointColourConstIter b) noexcept {
    return a.pulse - b.pulse;
  }
  friend bool operator==(PointColourConstIter a, PointColourConstIter b) noexcept { return a.pulse == b.pulse; }
  friend auto operator<=>(PointColourConstIter a, PointColourConstIter b) noexcept { return a.pulse <=> b.pulse; }

  PulseConstIter QueryAdaptee() const noexcept { return pulse; }

 private:
  PulseConstIter pulse{};
  TapeInformation const* tape = nullptr;
};

using PointColourIterRange = std::pair<PointColourConstIter, PointColourConstIter>;

}  // namespace TapeInformation_ns
