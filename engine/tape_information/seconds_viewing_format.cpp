#include "tape_information/seconds_viewing_format.h"

#include <cstdio>

namespace UserInterface_ns {

long long SecondsViewingFormat::Minutes() const noexcept { return static_cast<long long>(seconds / 60.0); }

double SecondsViewingFormat::SecondsWithoutMinutes() const noexcept {
  return seconds - 60.0 * static_cast<double>(Minutes());
}

std::string SecondsViewingFormat::Result() const {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld : %s%.8f", Minutes(), LeadingZeroOrNothing(), SecondsWithoutMinutes());
  return text;
}

}  // namespace UserInterface_ns
