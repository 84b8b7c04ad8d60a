// The readers take file paths, so each input is written to a file first: in
// a private folder, on a memory file system when there is one, so that a
// campaign does not wear a disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace FuzzSupport_ns {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(ScratchFolder const&) = delete;
  ScratchFolder& operator=(ScratchFolder const&) = delete;

  std::string File(std::string const& name) const { return path + "/" + name; }
  // Writes the bytes as name (replacing it); returns its path.
  std::string Write(std::string const& name, std::uint8_t const* data, std::size_t size) const;
  // Removes everything written or made in the folder.
  void Empty() const;

 private:
  std::string path;
};

// One folder for the life of the process.
ScratchFolder const& Scratch();

}  // namespace FuzzSupport_ns
