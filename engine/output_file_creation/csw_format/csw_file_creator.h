// Converts one WAV recording into a CSW file beside it: the whole
// conversion runs in the constructor.
#pragma once

#include <memory>

#include "host_interface/host_interface.h"
#include "output_file_creation/csw_format/conversion_cancellation.h"
#include "output_file_creation/csw_format/csw_file_creator_configuration.h"

namespace OutputFileCreation_ns::CSWFormat_ns {

class CSWFileCreator {
 public:
  // The host's progress bar steps while a phase-corrected copy is written.
  // A cancel asked for while it runs ends it between steps (and `csw` at
  // once) with "The conversion was cancelled", leaving no file of its own
  // behind and every other file as it was.
  CSWFileCreator(CSWFileCreatorConfiguration configuration, HostInterface_ns::HostInterface& host,
                 ConversionCancellation const& cancellation);
  ~CSWFileCreator();
  CSWFileCreator(CSWFileCreator&&) noexcept;
  CSWFileCreator& operator=(CSWFileCreator&&) noexcept;

 private:
  class CSWFileCreatorImpl;
  std::unique_ptr<CSWFileCreatorImpl> impl;
};

}  // namespace OutputFileCreation_ns::CSWFormat_ns
