#include "private_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace FileBeside_ns {

PrivateDirectory::PrivateDirectory(std::string const& prefix) : path(prefix + "XXXXXX") {
  if (mkdtemp(path.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "Could not create a temporary folder " + path);
  path += '/';
}

PrivateDirectory::~PrivateDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace FileBeside_ns
