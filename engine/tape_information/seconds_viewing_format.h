// A number of seconds as the file summary shows it: "mm : ss.ssssssss".
// The window shows times the same way, so the text itself is the shared
// SharedText_ns::SecondsViewingText.
#pragma once

#include <string>

namespace UserInterface_ns {

class SecondsViewingFormat {
 public:
  explicit SecondsViewingFormat(double seconds) noexcept : seconds(seconds) {}

  // The parts of the text, as shown: after rounding to 8 decimals.
  long long Minutes() const noexcept;
  double SecondsWithoutMinutes() const noexcept;
  bool IsSecondsUnder10() const noexcept { return SecondsWithoutMinutes() < 10.0; }
  char const* LeadingZeroOrNothing() const noexcept { return IsSecondsUnder10() ? "0" : ""; }
  std::string Result() const;

 private:
  double seconds;
};

}  // namespace UserInterface_ns
