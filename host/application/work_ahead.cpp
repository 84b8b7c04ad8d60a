#include "application/work_ahead.h"

#include <system_error>

namespace HostApplication_ns {

WorkAhead::~WorkAhead() { Wait(); }

void WorkAhead::Start(std::function<void()> work) {
  Wait();
  try {
    worker = std::thread(work);
  } catch (std::system_error const&) {
    work();
  }
}

void WorkAhead::Wait() noexcept {
  if (worker.joinable()) worker.join();
}

}  // namespace HostApplication_ns
