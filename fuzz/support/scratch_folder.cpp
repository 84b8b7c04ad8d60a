#include "scratch_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace FuzzSupport_ns {

namespace {

std::string FolderTemplate() {
  std::error_code error;
  std::string const base = std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0
                               ? "/dev/shm"
                               : std::filesystem::temp_directory_path().string();
  return base + "/taprolux-fuzz-XXXXXX";
}

}  // namespace

ScratchFolder::ScratchFolder() : path(FolderTemplate()) {
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Could not make a scratch folder");
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

std::string ScratchFolder::Write(std::string const& name, std::uint8_t const* data, std::size_t size) const {
  std::string const file = File(name);
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr || (size > 0 && std::fwrite(data, 1, size, stream) != size) || std::fclose(stream) != 0)
    throw std::runtime_error("Could not write the input to " + file);
  return file;
}

void ScratchFolder::Empty() const {
  std::error_code error;
  for (auto const& entry : std::filesystem::directory_iterator(path, error))
    std::filesystem::remove_all(entry.path(), error);
}

ScratchFolder const& Scratch() {
  static ScratchFolder const folder;
  return folder;
}

}  // namespace FuzzSupport_ns
