// Writing a turbo speed data block (0x11) from the range of a 48 KB Spectrum
// block, about 800 000 pulses, through the export: time per pulse, and the
// host calls it makes (one colour read per pulse is what it should cost).
#include <cstdio>
#include <string>

#include "bench_timing.h"
#include "family_encoders.h"
#include "opened_tape.h"
#include "random_bytes.h"
#include "test_host.h"

namespace {

using namespace FamilyEncoders_ns;

std::u16string UTF16(std::string const& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

bool Failed(char const* step, char const* message) {
  if (message != nullptr) std::printf("%s failed: %s\n", step, message);
  return message != nullptr;
}

}  // namespace

int main() {
  auto const& engine = TestHost_ns::TheEngine();
  auto& host = TestHost_ns::Host();
  TapeGenerator_ns::TemporaryDirectory folder;
  EncodedTape const tape = EncodeSpectrumBlock(TestSupport_ns::RandomBytes(48 * 1024, 7), 44100.0);
  TestSupport_ns::OpenPulsesAsCSW(folder, "bench.csw", tape.pulses);

  ::PulseRange const pilot{tape.pilot.start, tape.pilot.end}, sync{tape.sync.start, tape.sync.end},
      data{tape.data.start, tape.data.end}, pause{tape.pause.start, tape.pause.end},
      whole{tape.pilot.start, tape.pause.end};
  engine.PulseColourSetterColourPulsesCarrierTone(&pilot);
  engine.PulseColourSetterColourPulsesDataStartMark(&sync);
  if (Failed("Decoding", engine.PulseColourSetterCouplePulsesSpectrum(&data))) return 1;
  engine.PulseColourSetterColourPulsesGap(&pause);

  if (Failed("Opening the TZX file",
             engine.TZXFileCreatorProcessFileOpening(UTF16(folder.File("bench.tzx")).c_str()))) {
    return 1;
  }
  host.calls.clear();
  host.pointColourReads.clear();
  char const* message = nullptr;
  double const seconds = Bench_ns::SecondsOf([&] { message = engine.TZXFileCreatorWriteBlock11(&whole); });
  if (Failed("Writing the turbo block", message) || Failed("Closing", engine.TZXFileCreatorCloseFile())) return 1;

  auto const pulses = static_cast<double>(whole.End - whole.Start);
  std::printf("Turbo block of %lld bytes: %.0f pulses in %.3f s, %.1f ns per pulse\n",
              static_cast<long long>(tape.data.size() / 16), pulses, seconds, seconds * 1e9 / pulses);
  std::printf("Host calls: %zu (%zu colour reads, %.4f per pulse)\n", host.calls.size(), host.pointColourReads.size(),
              static_cast<double>(host.pointColourReads.size()) / pulses);
  return 0;
}
