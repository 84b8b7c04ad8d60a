// Exports of the tape opening and time query families.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

FileOpeningResult TapeInformationProcessFileOpening(const char* path) {
  return AccessMainProgramProxy().TapeInformationProcessFileOpening(path);
}

bool TimeQuerierCheckTimeIsInRange(double seconds) noexcept {
  return AccessMainProgramProxy().TimeQuerierCheckTimeIsInRange(seconds);
}

int64_t TimeQuerierFindPointAtTime(double seconds) noexcept {
  return AccessMainProgramProxy().TimeQuerierFindPointAtTime(seconds);
}

// The sample number is 64-bit: a TAP file counts clock cycles, which pass
// 2^31 after about 36 minutes.
int64_t TimeQuerierFindPointAtSample(int64_t sample) noexcept {
  return AccessMainProgramProxy().TimeQuerierFindPointAtSample(sample);
}

double TimeQuerierDurationBeforePoint(int64_t point) noexcept {
  return AccessMainProgramProxy().TimeQuerierDurationBeforePoint(point);
}

SecondsAndSamples TimeQuerierDurationInSecondsAndSamples(const PulseRange* range) noexcept {
  return AccessMainProgramProxy().TimeQuerierDurationInSecondsAndSamples(*range);
}

}  // extern "C"
