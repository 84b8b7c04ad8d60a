// A lock shared by every running copy of the program, named by the
// program's title: a lock file in the user's runtime folder.
#pragma once

#include <memory>
#include <string>

namespace HostPlatform_ns {

class InstanceLock {
 public:
  // Null when the lock cannot be created or another process holds it.
  static std::unique_ptr<InstanceLock> Take(std::string const& name);
  ~InstanceLock();  // releases and closes the lock
  InstanceLock(InstanceLock const&) = delete;
  InstanceLock& operator=(InstanceLock const&) = delete;

 private:
  explicit InstanceLock(int descriptor) : descriptor(descriptor) {}
  int descriptor;
};

}  // namespace HostPlatform_ns
