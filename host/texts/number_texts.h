// Numbers as the window shows them, in one place so that a figure reads
// the same on every page. (Minutes and seconds have their own formatter.)
#pragma once

#include <QString>

#include <cstdint>

namespace Texts_ns {

// Plain decimal digits, with a minus sign when negative: "1234".
QString WholeNumberText(std::int64_t value);
// Decimal digits, zero-padded on the left to at least width: "00000123".
QString ZeroPaddedText(std::int64_t value, int width);
// The shortest decimal form that reads back as the same double (6, 6.5, 0.0625).
QString ShortestDecimal(double value);
// At most this many significant digits, trailing zeros dropped: "0.3", "1500".
QString SignificantDigitsText(double value, int digits);

}  // namespace Texts_ns
