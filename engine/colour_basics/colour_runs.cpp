#include "colour_basics/colour_runs.h"

#include <numeric>

namespace PulseColour_ns {

static_assert(sizeof(ColourAndLengthOfRun) == sizeof(::ColourAndLengthOfRun));

void ColourRunContainer::Reserve(unsigned long long quantity) { runs.reserve(quantity); }

long long ColourRunContainer::QuantityOfPoints() const noexcept {
  return std::accumulate(runs.begin(), runs.end(), 0LL,
                         [](long long sum, ::ColourAndLengthOfRun const& run) { return sum + run.quantity; });
}

void ColourRunContainer::SendToGUIStartingAtAPoint(HostInterface_ns::HostInterface& host, long long firstPoint) const {
  ::ColourRunsView const view{runs.data(), static_cast<std::int64_t>(runs.size())};
  host.UISetColourSequenceToPoints(firstPoint, view);
}

}  // namespace PulseColour_ns
