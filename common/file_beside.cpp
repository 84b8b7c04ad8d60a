#include "file_beside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace FileBeside_ns {

namespace {

// mkstemp creates the file for its owner only.
void GiveUsualPermissions(int descriptor) {
  mode_t const mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
}

// For file systems without an atomic no-replace rename: a hard link fails
// on an existing name just the same.
bool LinkInPlace(std::string const& path, std::string const& finalPath) {
  if (link(path.c_str(), finalPath.c_str()) != 0) return false;
  unlink(path.c_str());
  return true;
}

}  // namespace

NewFile CreateFileBeside(std::string const& finalPath, std::string const& infix) {
  NewFile file{-1, finalPath + infix + "XXXXXX"};
  file.descriptor = mkstemp(file.path.data());
  if (file.descriptor >= 0) GiveUsualPermissions(file.descriptor);
  return file;
}

bool PutInPlace(std::string const& path, std::string const& finalPath, Placing placing) {
  if (placing == Placing::ReplaceAnyFile) return std::rename(path.c_str(), finalPath.c_str()) == 0;
  if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, finalPath.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return LinkInPlace(path, finalPath);
}

}  // namespace FileBeside_ns
