#include "tape_information/seconds_viewing_format.h"

#include "shared_text.h"

namespace UserInterface_ns {

long long SecondsViewingFormat::Minutes() const noexcept { return SharedText_ns::SplitForViewing(seconds).minutes; }

double SecondsViewingFormat::SecondsWithoutMinutes() const noexcept {
  return SharedText_ns::SplitForViewing(seconds).seconds;
}

std::string SecondsViewingFormat::Result() const { return SharedText_ns::SecondsViewingText(seconds); }

}  // namespace UserInterface_ns
