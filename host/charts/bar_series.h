// What a bar chart shows: a series it reads but does not own.
#pragma once

#include <QString>

#include <cstdint>

namespace Charts_ns {

class BarSeriesInterface {
 public:
  virtual ~BarSeriesInterface() = default;
  virtual std::int64_t Count() const = 0;
  virtual double Value(std::int64_t bar) const = 0;
  virtual std::int32_t Colour(std::int64_t bar) const = 0;  // 0x00BBGGRR
  // The text under the bar on the bottom axis.
  virtual QString Label(std::int64_t bar) const = 0;
};

}  // namespace Charts_ns
