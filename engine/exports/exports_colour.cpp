// Exports of the colouring family.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

const char* PulseColourSetterCouplePulsesSpectrum(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesSpectrum(*range);
}
const char* PulseColourSetterCouplePulsesEnterprise(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesEnterprise(*range);
}
const char* PulseColourSetterCouplePulsesZX81(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesZX81(*range);
}
const char* PulseColourSetterCouplePulsesCommodore64(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesCommodore64(*range);
}
const char* PulseColourSetterCouplePulsesCommodorePlus4(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesCommodorePlus4(*range);
}
const char* PulseColourSetterCouplePulsesAtom300(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesAtom300(*range);
}
const char* PulseColourSetterCouplePulsesAtom1200(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesAtom1200(*range);
}
const char* PulseColourSetterCouplePulsesKCS(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesKCS(*range);
}
const char* PulseColourSetterCouplePulsesBBC1200(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesBBC1200(*range);
}
const char* PulseColourSetterCouplePulsesMSX(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesMSX(*range);
}
const char* PulseColourSetterCouplePulsesEvenParityBBC(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesEvenParityBBC(*range);
}
const char* PulseColourSetterCouplePulsesOddParityBBC(const PulseRange* range) {
  return AccessMainProgramProxy().PulseColourSetterCouplePulsesOddParityBBC(*range);
}

void PulseColourSetterColourPulsesCarrierTone(const PulseRange* range) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesCarrierTone(*range);
}
void PulseColourSetterColourPulsesGap(const PulseRange* range) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesGap(*range);
}
void PulseColourSetterColourPulsesDataStartMark(const PulseRange* range) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesDataStartMark(*range);
}
void PulseColourSetterColourPulsesDataEndMark(const PulseRange* range) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesDataEndMark(*range);
}
void PulseColourSetterColourPulsesRowOfPulses(const PulseRange* range) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesRowOfPulses(*range);
}
void PulseColourSetterColourPulsesSpecialColour(const PulseRange* range, int32_t colour) noexcept {
  AccessMainProgramProxy().PulseColourSetterColourPulsesSpecialColour(*range, colour);
}

const char* PulseColourSetterSavePointColours(void) {
  return AccessMainProgramProxy().PulseColourSetterSavePointColours();
}
const char* PulseColourSetterLoadPointColours(void) {
  return AccessMainProgramProxy().PulseColourSetterLoadPointColours();
}

}  // extern "C"
