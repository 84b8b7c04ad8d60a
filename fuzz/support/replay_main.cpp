// Runs a fuzz target's LLVMFuzzerTestOneInput once on every file of the
// folders it is given, without libFuzzer: how every build replays the seeds
// and the kept reproducers. Fails when a folder is missing or no file at
// all was run, so an empty replay cannot pass.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace {

std::vector<std::uint8_t> Contents(std::filesystem::path const& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path const folder(argv[i]);
    if (!std::filesystem::is_directory(folder)) {
      std::cerr << "No folder " << folder << "\n";
      return 1;
    }
    for (auto const& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
      std::vector<std::uint8_t> const bytes = Contents(entry.path());
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::cout << replayed << " inputs replayed\n";
  return replayed > 0 ? 0 : 1;
}
