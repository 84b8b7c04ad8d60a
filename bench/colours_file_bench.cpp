// Saving and loading the point colours of a ten-million-pulse tape through
// the exports, against a plain gzip write and read of the same 40 MB.
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "opened_tape.h"
#include "test_host.h"

namespace {

constexpr std::int64_t Pulses = 10'000'000;

// The file's content as a plain gzip write would produce it.
std::vector<std::uint8_t> Content(std::vector<std::int32_t> const& colours) {
  std::vector<std::uint8_t> content;
  content.reserve(4 + 4 * colours.size());
  TapeGenerator_ns::AppendLittleEndian(content, colours.size(), 4);
  for (std::int32_t colour : colours) TapeGenerator_ns::AppendLittleEndian(content, std::uint32_t(colour), 4);
  return content;
}

void PlainGzipWrite(std::string const& path, std::vector<std::uint8_t> const& content) {
  gzFile file = gzopen(path.c_str(), "wb");
  gzwrite(file, content.data(), static_cast<unsigned>(content.size()));
  gzclose(file);
}

std::size_t PlainGzipRead(std::string const& path, std::vector<std::uint8_t>& content) {
  gzFile file = gzopen(path.c_str(), "rb");
  int const read = gzread(file, content.data(), static_cast<unsigned>(content.size()));
  gzclose(file);
  return read < 0 ? 0 : static_cast<std::size_t>(read);
}

}  // namespace

int main() {
  auto const& engine = TestHost_ns::TheEngine();
  TapeGenerator_ns::TemporaryDirectory folder;
  TapeGenerator_ns::Pulses pulses(Pulses);
  for (std::int64_t i = 0; i < Pulses; ++i) pulses[static_cast<std::size_t>(i)] = 10 + i % 7;
  TestSupport_ns::OpenPulsesAsCSW(folder, "big.csw", pulses);
  // Colours in runs of a few hundred points, as decoded tapes have them.
  for (std::int64_t start = 0; start < Pulses; start += 1000) {
    ::PulseRange const tone{start, start + 300};
    engine.PulseColourSetterColourPulsesCarrierTone(&tone);
  }
  auto& host = TestHost_ns::Host();
  std::vector<std::int32_t> const colours = host.colours;

  // What the test host itself spends answering one colour request per
  // point (it records every call); the engine's share is the rest. The
  // first round grows the host's records, the second is timed.
  double hostAnswers = 0;
  for (int round = 0; round < 2; ++round) {
    host.calls.clear();
    host.pointColourReads.clear();
    hostAnswers = Bench_ns::SecondsOf([&] {
      for (std::int64_t point = 0; point < Pulses; ++point) UIPointColour(point);
    });
  }
  host.calls.clear();
  host.pointColourReads.clear();

  char const* message = nullptr;
  double const save = Bench_ns::SecondsOf([&] { message = engine.PulseColourSetterSavePointColours(); });
  if (message != nullptr) return std::printf("save failed: %s\n", message), 1;
  host.colourSequenceCalls.clear();
  double const load = Bench_ns::SecondsOf([&] { message = engine.PulseColourSetterLoadPointColours(); });
  if (message != nullptr || host.colours != colours) return std::printf("load failed\n"), 1;

  std::vector<std::uint8_t> const content = Content(colours);
  std::string const plain = folder.File("plain.gz");
  double const plainWrite = Bench_ns::SecondsOf([&] { PlainGzipWrite(plain, content); });
  std::vector<std::uint8_t> readBack(content.size());
  std::size_t read = 0;
  double const plainRead = Bench_ns::SecondsOf([&] { read = PlainGzipRead(plain, readBack); });
  if (read != content.size()) return std::printf("plain read failed\n"), 1;

  std::printf("point colours of %lld pulses (%zu bytes uncompressed)\n", static_cast<long long>(Pulses),
              content.size());
  std::printf("save: %.3f s, of which the test host's %lld colour answers %.3f s; engine %.3f s\n", save,
              static_cast<long long>(Pulses), hostAnswers, save - hostAnswers);
  std::printf("plain gzip write %.3f s; ratio save/plain %.2f, engine share/plain %.2f\n", plainWrite,
              save / plainWrite, (save - hostAnswers) / plainWrite);
  std::printf("load: %.3f s (%zu runs in %zu host call), plain gzip read %.3f s, ratio %.2f\n", load,
              host.colourSequenceCalls.back().runs.size(), host.colourSequenceCalls.size(), plainRead,
              load / plainRead);
  return 0;
}
