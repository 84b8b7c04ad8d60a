// One piece of preparation run on a thread of its own while this thread
// goes on: an opening has the window's pulse store faulted in on the other
// core while the engine reads the tape. Whatever the work touches is not
// released or moved here until Wait.
#pragma once

#include <functional>
#include <thread>

namespace HostApplication_ns {

class WorkAhead {
 public:
  WorkAhead() noexcept = default;
  WorkAhead(WorkAhead const&) = delete;
  WorkAhead& operator=(WorkAhead const&) = delete;
  // Waits: what the work touches may be released right after.
  ~WorkAhead();

  // Waits for any earlier work, then starts this one. Where no thread can
  // be started, the work is done here and now. The work must not throw.
  void Start(std::function<void()> work);
  void Wait() noexcept;

 private:
  std::thread worker;
};

}  // namespace HostApplication_ns
