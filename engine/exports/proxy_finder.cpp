// Proxy methods of the pulse finder family.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"
#include "tape_information/pulse_finder.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

// The point found, or point 0 and the message.
template <class Search>
PointSearchResult SearchResult(MainProgramProxy& proxy, Search search) noexcept {
  PointSearchResult result{0, nullptr};
  std::int64_t found = 0;
  result.errorMessage = proxy.MessageFrom([&] {
    TapeInformation_ns::PulseFinder const finder(AccessEngineObjects().tapeInformation);
    found = search(finder);
  });
  if (result.errorMessage == nullptr) result.point = found;
  return result;
}

}  // namespace

PointSearchResult MainProgramProxy::PulseFinderFindPulseFromPoint(std::int64_t start, std::int64_t lower,
                                                                  std::int64_t upper) noexcept {
  return SearchResult(*this, [=](TapeInformation_ns::PulseFinder const& finder) {
    return finder.FindOutlierPulseFromPointAsIndex(start, lower, upper);
  });
}

PointSearchResult MainProgramProxy::PulseFinderFindGapColouredPulseFromPoint(std::int64_t start) noexcept {
  return SearchResult(*this, [=](TapeInformation_ns::PulseFinder const& finder) {
    return finder.FindGapColouredPulseFromPointAsIndex(start);
  });
}

}  // namespace ExportsFromMP_ns::Private_ns
