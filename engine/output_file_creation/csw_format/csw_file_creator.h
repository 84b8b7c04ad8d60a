// Converts one WAV recording into a CSW file beside it: the whole
// conversion runs in the constructor.
#pragma once

#include <memory>

#include "output_file_creation/csw_format/csw_file_creator_configuration.h"

namespace OutputFileCreation_ns::CSWFormat_ns {

class CSWFileCreator {
 public:
  explicit CSWFileCreator(CSWFileCreatorConfiguration configuration);
  ~CSWFileCreator();
  CSWFileCreator(CSWFileCreator&&) noexcept;
  CSWFileCreator& operator=(CSWFileCreator&&) noexcept;

 private:
  class CSWFileCreatorImpl;
  std::unique_ptr<CSWFileCreatorImpl> impl;
};

}  // namespace OutputFileCreation_ns::CSWFormat_ns
