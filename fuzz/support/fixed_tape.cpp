#include "fixed_tape.h"

#include "family_encoders.h"
#include "scratch_folder.h"
#include "tape_generator.h"

namespace FuzzSupport_ns {

std::vector<std::int64_t> FixedTapePulses() {
  FamilyEncoders_ns::SpectrumBlockOptions options;
  options.pilotPulses = 40;
  return FamilyEncoders_ns::EncodeSpectrumBlock({0xFF, 0x12, 0x34, 0xED}, 44100.0, options).pulses;
}

FixedTape& TheFixedTape() {
  static FixedTape* const fixed = [] {
    auto* opened = new FixedTape;
    auto const bytes = TapeGenerator_ns::MakeCSW(FixedTapePulses());
    std::string const path = Scratch().Write("fixed.csw", bytes.data(), bytes.size());
    opened->tape.ProcessFileOpening(path.c_str());
    opened->host.colours.assign(static_cast<std::size_t>(opened->tape.NumberOfPulses()), 0x00FFFF);
    return opened;
  }();
  return *fixed;
}

}  // namespace FuzzSupport_ns
