#include "output_file_creation/csw_format/conversion_cancellation.h"

#include <stdexcept>

namespace OutputFileCreation_ns::CSWFormat_ns {

void ConversionCancelledNR() { throw std::runtime_error("The conversion was cancelled"); }

void ConversionCancellation::Cancel() noexcept {
  std::lock_guard const lock(mutex);
  if (running) requested = true;
}

void ConversionCancellation::StopIfRequested() const {
  if (Requested()) ConversionCancelledNR();
}

void ConversionCancellation::SetRunning(bool now) noexcept {
  std::lock_guard const lock(mutex);
  running = now;
  requested = false;
}

ConversionCancellation::Running::Running(ConversionCancellation& cancellation) noexcept : cancellation(cancellation) {
  cancellation.SetRunning(true);
}

ConversionCancellation::Running::~Running() { cancellation.SetRunning(false); }

}  // namespace OutputFileCreation_ns::CSWFormat_ns
