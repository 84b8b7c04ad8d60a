// Exports of the pulse finder family.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

PointSearchResult PulseFinderFindPulseFromPoint(int64_t startPoint, int64_t lowerBound, int64_t upperBound) {
  return AccessMainProgramProxy().PulseFinderFindPulseFromPoint(startPoint, lowerBound, upperBound);
}

PointSearchResult PulseFinderFindGapColouredPulseFromPoint(int64_t startPoint) {
  return AccessMainProgramProxy().PulseFinderFindGapColouredPulseFromPoint(startPoint);
}

}  // extern "C"
