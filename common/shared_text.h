// Texts made alike by the engine, the window and the converter: decimal
// numbers, the minutes-and-seconds view of a time, and a path with its
// extension replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SharedText_ns {

// An integer in decimal, with a leading '-' when negative.
std::string Decimal(long long value);

// A number of seconds (not negative) as whole minutes and the seconds left,
// rounded first to the 8 decimals the text shows, so that the rounding
// carries into the seconds and the minutes: 59.999999999 is 1 minute and
// 0 seconds, never 0 minutes and 60.00000000 seconds.
struct MinutesAndSeconds {
  long long minutes;
  double seconds;  // from 0 to 59.99999999, a whole number of 10^-8 s
};
MinutesAndSeconds SplitForViewing(double seconds);

// "mm : ss.ssssssss": the minutes with at least two digits, the seconds with
// two digits and 8 decimals ("01 : 05.25000000" for 65.25).
std::string SecondsViewingText(double seconds);

// The UTF-8 path with its last three characters (code points, not bytes)
// replaced by `replacement`; nothing when the path has fewer than three.
std::optional<std::string> WithLastThreeCharactersReplaced(std::string_view path, std::string_view replacement);

}  // namespace SharedText_ns
