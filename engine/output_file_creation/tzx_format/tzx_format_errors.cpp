#include "output_file_creation/tzx_format/tzx_format_errors.h"

#include <stdexcept>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

void AlreadyOpenNR() { throw std::runtime_error("A TZX file is already open"); }

void CouldNotOpenNR(std::string const& utf8Path) { throw std::runtime_error("Could not open " + utf8Path); }

void InvalidFileNR() { throw std::runtime_error("Doesn't appear to be a valid TZX file"); }

void WrongVersionNR() { throw std::runtime_error("Not a supported version of the TZX file format"); }

void DataBytesTooBigForChunk11Or14NR() {
  throw std::length_error(
      "The number of data bytes is greater than allowed for block 0x11 and 0x14 of the TZX file format");
}

void SomeDataNotWrittenNR() { throw std::runtime_error("Some data not written to TZX file"); }

void TextDescriptionTooLongNR() { throw std::length_error("Text description is longer than 255 characters"); }

void FileReadingErrorNR() { throw std::runtime_error("File reading error"); }

void FileWritingErrorNR() { throw std::runtime_error("File writing error"); }

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
