// Export of the WAV to CSW conversion.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

const char* CSWFileCreatorCreateCSWFile(const char* wavPath, int16_t lowFrequencyFilter, int16_t highFrequencyFilter,
                                        uint8_t changePhase, const char* signature) {
  return AccessMainProgramProxy().CSWFileCreatorCreateCSWFile(wavPath, lowFrequencyFilter, highFrequencyFilter,
                                                              changePhase, signature);
}

}  // extern "C"
