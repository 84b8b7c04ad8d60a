// The failures of the TZX file layer, each raised in one place.
#pragma once

#include <string>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

[[noreturn]] void AlreadyOpenNR();
[[noreturn]] void CouldNotOpenNR(std::string const& utf8Path);
[[noreturn]] void InvalidFileNR();
[[noreturn]] void WrongVersionNR();
[[noreturn]] void DataBytesTooBigForChunk11Or14NR();
[[noreturn]] void SomeDataNotWrittenNR();
[[noreturn]] void TextDescriptionTooLongNR();
[[noreturn]] void FileReadingErrorNR();
[[noreturn]] void FileWritingErrorNR();

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
