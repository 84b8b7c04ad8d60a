// The text shown for the pulse under the pointer, made from what the window
// knows of it, so that it reads the same wherever it is shown.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "main_window/decoded_byte_locator.h"

namespace MainWindow_ns {

struct PulseFacts {
  std::int64_t pulse = 0;
  std::int64_t samples = 0;  // the pulse's length
  double samplingRate = 0;   // samples a second; 0 when unknown
  double secondsBefore = 0;  // the time from the start of the tape to the pulse
  std::int32_t colour = 0;
  std::optional<DecodedBit> bit;  // when the pulse is a decoded data bit
};

// One line each: the pulse's number, its length, its time, its colour's
// meaning and, for a decoded bit, its byte and bit.
QString DescribePulse(PulseFacts const& facts);

}  // namespace MainWindow_ns
