// A folder of its own for work that must not meet anyone else's files: the
// engine's conversion and taprolux-cli both work in one beside their output.
#pragma once

#include <string>

namespace FileBeside_ns {

// A folder made with mkdtemp (mode 0700) at `prefix` plus six random
// characters (a path prefix such as "/tmp/name-"), removed with everything
// in it on destruction.
class PrivateDirectory {
 public:
  explicit PrivateDirectory(std::string const& prefix);
  ~PrivateDirectory();
  PrivateDirectory(PrivateDirectory const&) = delete;
  PrivateDirectory& operator=(PrivateDirectory const&) = delete;

  // The folder's path, ending in '/'.
  std::string const& Path() const noexcept { return path; }

 private:
  std::string path;
};

}  // namespace FileBeside_ns
