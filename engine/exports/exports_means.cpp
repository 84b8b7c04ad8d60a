// Exports of the wave statistics family.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

MeanUnaryWavelengthResult MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(const PulseRange* range) {
  return AccessMainProgramProxy().MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(*range);
}

MeanBinaryWavelengthsResult MeanValuesFinderFindMeanBinaryWavelengths(const PulseRange* range) {
  return AccessMainProgramProxy().MeanValuesFinderFindMeanBinaryWavelengths(*range);
}

MeanTernaryWavelengthsResult MeanValuesFinderFindMeanTernaryWavelengths(const PulseRange* range) {
  return AccessMainProgramProxy().MeanValuesFinderFindMeanTernaryWavelengths(*range);
}

}  // extern "C"
