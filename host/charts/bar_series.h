// What a bar chart shows: a series it reads but does not own.
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Charts_ns {

class BarSeriesInterface {
 public:
  virtual ~BarSeriesInterface() = default;
  virtual std::int64_t Count() const = 0;
  virtual double Value(std::int64_t bar) const = 0;
  virtual std::int32_t Colour(std::int64_t bar) const = 0;  // 0x00BBGGRR
  // The text under the bar on the bottom axis.
  virtual QString Label(std::int64_t bar) const = 0;
  // Bars first .. end as whole lengths (clamped to 32 bits) and colours,
  // for readers of many bars at once; a series kept in arrays copies them.
  virtual void ReadBars(std::int64_t first, std::int64_t end, std::uint32_t* lengths, std::int32_t* colours) const {
    for (std::int64_t bar = first; bar < end; ++bar, ++lengths, ++colours) {
      *lengths = static_cast<std::uint32_t>(
          std::clamp(Value(bar), 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
      *colours = Colour(bar);
    }
  }
};

}  // namespace Charts_ns
