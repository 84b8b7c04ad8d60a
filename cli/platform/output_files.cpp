#include "platform/output_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace CliPlatform_ns {

namespace {

std::string FolderOf(std::string const& path) {
  auto const slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void FailNR(std::string const& what, std::string const& path, int error) {
  throw std::runtime_error(what + " '" + path + "': " + std::strerror(error));
}

[[noreturn]] void ExistsNR(std::string const& path) {
  throw std::runtime_error("'" + path + "' exists; give --force to replace it");
}

}  // namespace

PrivateFolder::PrivateFolder(std::string const& besidePath) {
  std::string pattern = FolderOf(besidePath) + "/.taprolux-cli-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) FailNR("Cannot make a folder beside", besidePath, errno);
  path = buffer.data();
}

PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

bool Exists(std::string const& path) noexcept {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

void CheckReplaceable(std::string const& path, bool replace) {
  if (!replace && Exists(path)) ExistsNR(path);
}

void MoveInto(std::string const& from, std::string const& to, bool replace) {
  if (replace) {
    if (rename(from.c_str(), to.c_str()) != 0) FailNR("Cannot write", to, errno);
    return;
  }
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno == EEXIST) ExistsNR(to);
  // File systems without the flag: a hard link refuses an existing name too.
  if (errno != EINVAL && errno != ENOSYS) FailNR("Cannot write", to, errno);
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) ExistsNR(to);
    FailNR("Cannot write", to, errno);
  }
  unlink(from.c_str());
}

void LinkTo(std::string const& target, std::string const& linkPath) {
  std::error_code error;
  std::string const absolute = std::filesystem::absolute(target, error).string();
  if (error || symlink(absolute.c_str(), linkPath.c_str()) != 0) FailNR("Cannot reach", target, errno);
}

std::string BaseName(std::string const& path) {
  auto const slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace CliPlatform_ns
