#include "tape_opening_run.h"

#include <array>
#include <exception>

#include "pulse_colour/pulse_colour_setter.h"
#include "quiet_host.h"
#include "scratch_folder.h"
#include "tape_information/tape_information.h"
#include "tape_information/time_querier.h"

namespace FuzzSupport_ns {

namespace {

using PulseColour_ns::PulseColourSetter;
using TapeInformation_ns::TapeInformation;

using Decoder = void (PulseColourSetter::*)(TapeInformation_ns::PulseIterRange const&) const;
constexpr std::array<Decoder, 12> decoders{
    &PulseColourSetter::CouplePulsesSpectrum,       &PulseColourSetter::CouplePulsesEnterprise,
    &PulseColourSetter::CouplePulsesZX81,           &PulseColourSetter::CouplePulsesCommodore64,
    &PulseColourSetter::CouplePulsesCommodorePlus4, &PulseColourSetter::CouplePulsesKCS,
    &PulseColourSetter::CouplePulsesBBC1200,        &PulseColourSetter::CouplePulsesAtom300,
    &PulseColourSetter::CouplePulsesAtom1200,       &PulseColourSetter::CouplePulsesMSX,
    &PulseColourSetter::CouplePulsesEvenParityBBC,  &PulseColourSetter::CouplePulsesOddParityBBC,
};

void AskTimeQueries(TapeInformation const& tape) {
  PulsesAnalysis_ns::TimeQuerier const querier(tape);
  long long const pulses = tape.NumberOfPulses();
  for (double const fraction : {0.0, 0.5, 1.0}) {
    double const seconds = tape.TotalTime() * fraction;
    if (querier.CheckTimeIsInRange(seconds)) querier.FindPointAtTime(seconds);
    querier.DurationBeforePoint(static_cast<long long>(static_cast<double>(pulses) * fraction));
  }
  try {
    querier.FindPointAtSample(querier.DurationInSamples({tape.DataStartIter(), tape.DataEndIter()}));
  } catch (std::exception const&) {
  }
  querier.DurationInSecondsAndSamples({tape.DataStartIter(), tape.DataEndIter()});
}

void DecodeTheWholeTape(TapeInformation const& tape, QuietHost& host, Decoder decoder) {
  try {
    (PulseColourSetter(tape, host).*decoder)({tape.DataStartIter(), tape.DataEndIter()});
  } catch (std::exception const&) {
  }
}

}  // namespace

void OpenQueryAndDecode(std::uint8_t const* data, std::size_t size, char const* fileName) {
  QuietHost host;
  TapeInformation tape(host);
  std::string const path = Scratch().Write(fileName, data, size);
  try {
    tape.ProcessFileOpening(path.c_str());
  } catch (std::exception const&) {
    if (tape.NumberOfPulses() != 0) __builtin_trap();  // a failed opening leaves the tape empty
    return;
  }
  if (host.pulsesEntered != tape.NumberOfPulses()) __builtin_trap();
  AskTimeQueries(tape);
  DecodeTheWholeTape(tape, host, decoders[size % decoders.size()]);
}

}  // namespace FuzzSupport_ns
