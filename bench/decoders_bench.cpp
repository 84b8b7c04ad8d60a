// Decoding a range of a million pulses of Spectrum data and of BBC 1200 baud
// data through the exports: nanoseconds per pulse, and host calls made.
#include <cstdio>

#include "bench_timing.h"
#include "family_encoders.h"
#include "opened_tape.h"
#include "test_host.h"

namespace {

using namespace FamilyEncoders_ns;
using Decoder = const char* (*TestHost_ns::Engine::*)(const PulseRange*);

Bytes SomeBytes(std::size_t count) {
  Bytes bytes(count);
  std::uint32_t random = 7;
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>((random = random * 1103515245u + 12345u) >> 24);
  return bytes;
}

int Run(char const* name, EncodedTape const& tape, Decoder decoder) {
  TapeGenerator_ns::TemporaryDirectory folder;
  TestSupport_ns::OpenPulsesAsCSW(folder, "bench.csw", tape.pulses);
  auto& host = TestHost_ns::Host();
  host.calls.clear();
  host.colourSequenceCalls.clear();
  ::PulseRange const range{tape.data.start, tape.data.end};
  char const* message = nullptr;
  double const seconds = Bench_ns::SecondsOf([&] { message = (TestHost_ns::TheEngine().*decoder)(&range); });
  if (message != nullptr) return std::printf("%s failed: %s\n", name, message), 1;
  std::printf("%s: %lld pulses in %.3f s, %.1f ns per pulse, %zu host calls (%zu runs)\n", name,
              static_cast<long long>(tape.data.size()), seconds, seconds * 1e9 / double(tape.data.size()),
              host.calls.size(), host.colourSequenceCalls.back().runs.size());
  return 0;
}

}  // namespace

int main() {
  TestHost_ns::TheEngine();
  // 16 pulses a byte; about 30 a byte at 1200 baud.
  return Run("Spectrum", EncodeSpectrumBlock(SomeBytes(62'500), 44100.0),
             &TestHost_ns::Engine::PulseColourSetterCouplePulsesSpectrum) +
         Run("BBC 1200", EncodeKCSBytes(SomeBytes(33'400), 44100.0, BBC1200Format),
             &TestHost_ns::Engine::PulseColourSetterCouplePulsesBBC1200);
}
