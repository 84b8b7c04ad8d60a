// The request to stop the running WAV to CSW conversion, made from another
// thread (the window's, while the conversion runs on a worker thread) and
// looked at by the conversion between its steps.
#pragma once

#include <atomic>
#include <mutex>

namespace OutputFileCreation_ns::CSWFormat_ns {

class ConversionCancellation {
 public:
  // Any thread. Has an effect only while a conversion runs.
  void Cancel() noexcept;
  bool Requested() const noexcept { return requested.load(std::memory_order_relaxed); }
  // Raises "The conversion was cancelled" once a cancel has been asked for.
  void StopIfRequested() const;

  // Marks a conversion running for its lifetime; a cancel asked for before
  // it starts or after it ends is forgotten.
  class Running {
   public:
    explicit Running(ConversionCancellation& cancellation) noexcept;
    ~Running();
    Running(Running const&) = delete;
    Running& operator=(Running const&) = delete;

   private:
    ConversionCancellation& cancellation;
  };

 private:
  void SetRunning(bool running) noexcept;

  std::mutex mutex;
  bool running = false;
  std::atomic<bool> requested{false};
};

// "The conversion was cancelled".
[[noreturn]] void ConversionCancelledNR();

}  // namespace OutputFileCreation_ns::CSWFormat_ns
