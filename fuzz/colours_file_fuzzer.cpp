// Loading a point colours file for an open tape.
#include <exception>

#include "pulse_colour/pulse_colour_setter.h"
#include "support/fixed_tape.h"
#include "support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto& fixed = FuzzSupport_ns::TheFixedTape();
  FuzzSupport_ns::Scratch().Write("fixed.col", data, size);
  try {
    PulseColour_ns::PulseColourSetter(fixed.tape, fixed.host).LoadPointColours();
  } catch (std::exception const&) {
  }
  return 0;
}
