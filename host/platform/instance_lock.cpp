#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace HostPlatform_ns {

namespace {

std::string LockFolder() {
  char const* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Take(std::string const& name) {
  std::string const path = LockFolder() + "/" + name + ".lock";
  int const descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return nullptr;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(descriptor));
}

InstanceLock::~InstanceLock() {
  flock(descriptor, LOCK_UN);
  close(descriptor);
}

}  // namespace HostPlatform_ns
