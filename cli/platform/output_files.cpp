#include "platform/output_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "file_beside.h"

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

std::unique_ptr<FileBeside_ns::PrivateDirectory> PrivateFolderBeside(std::string const& besidePath) {
  return std::make_unique<FileBeside_ns::PrivateDirectory>(FolderOf(besidePath) + "/.taprolux-cli-");
}

bool Exists(std::string const& path) noexcept {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

void CheckReplaceable(std::string const& path, bool replace) {
  if (!replace && Exists(path)) ExistsNR(path);
}

void MoveInto(std::string const& from, std::string const& to, bool replace) {
  using FileBeside_ns::Placing;
  if (FileBeside_ns::PutInPlace(from, to, replace ? Placing::ReplaceAnyFile : Placing::KeepAnExistingFile)) return;
  if (errno == EEXIST) ExistsNR(to);
  FailNR("Cannot write", to, errno);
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
