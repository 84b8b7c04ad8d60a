#include "tape_information/pulse_finder.h"

#include <algorithm>
#include <stdexcept>

#include "colour_basics/pulse_colours.h"

namespace TapeInformation_ns {

namespace {

[[noreturn]] void LowerBoundNotLessNR() {
  throw std::logic_error("Lower bound pulse length is not less than the upper bound pulse length");
}
[[noreturn]] void PulseNotFoundNR() { throw std::runtime_error("Pulse not found"); }
[[noreturn]] void GapColouredPulseNotFoundNR() { throw std::runtime_error("Gap coloured pulse not found"); }

using PulseColour_ns::BitColour;

// Walks the colours while each point has the colour expected of it, two
// points per bit colour, stepping with next; returns the points walked.
long long QuantityFollowingBitColours(TapeInformation const& tape, PulseIterRange const& range, BitColour first,
                                      BitColour (*next)(BitColour) noexcept) {
  PointColourIterRange const colours = MakePulseColourIterRange(tape, range);
  BitColour expected = first;
  long long walked = 0;
  for (auto colour = colours.first; colour != colours.second; ++colour, ++walked) {
    if (*colour != expected) break;
    if (walked % 2 == 1) expected = next(expected);
  }
  return walked;
}

}  // namespace

long long PulseFinder::FindOutlierPulseFromPointAsIndex(long long point, std::int64_t lower, std::int64_t upper) const {
  CheckPointIsInTheFileRange(tape, point);
  if (!(lower < upper)) LowerBoundNotLessNR();
  auto const found = std::find_if_not(MakeIterFromIndex(tape, point), tape.DataEndIter(),
                                      Private_ns::AcceptablePointRangeComparator(lower, upper));
  if (found == tape.DataEndIter()) PulseNotFoundNR();
  return MakeIndexFromIter(tape, found);
}

long long PulseFinder::FindGapColouredPulseFromPointAsIndex(long long point) const {
  CheckPointIsInTheFileRange(tape, point);
  PointColourConstIter const start(MakeIterFromIndex(tape, point), tape);
  auto const found = std::find(start, tape.DataEndColourIter(), PulseColour_ns::GapColour);
  if (found == tape.DataEndColourIter()) GapColouredPulseNotFoundNR();
  return MakeIndexFromIter(tape, found.QueryAdaptee());
}

long long PulseFinder::FindQuantityOfARunningColourOfPulse(PulseIterRange const& range, std::int32_t colour) const {
  PointColourIterRange const colours = MakePulseColourIterRange(tape, range);
  auto const first = std::find_if(colours.first, colours.second, [colour](std::int32_t c) { return c != colour; });
  return first - colours.first;
}

long long PulseFinder::FindQuantityOfRunningSpectrumDataColouredPulses(PulseIterRange const& range) const {
  return QuantityFollowingBitColours(tape, range, PulseColour_ns::Bit7Colour, &PulseColour_ns::NextColour7To0);
}

long long PulseFinder::FindQuantityOfRunningEnterpriseDataColouredPulses(PulseIterRange const& range) const {
  return QuantityFollowingBitColours(tape, range, PulseColour_ns::Bit0Colour, &PulseColour_ns::NextColour0To7);
}

}  // namespace TapeInformation_ns
