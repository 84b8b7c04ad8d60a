// The failures of the TZX writers, each raised in one place.
#pragma once

#include <string>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

[[noreturn]] void AlreadyOpenNR();
[[noreturn]] void CouldNotOpenNR(std::string const& utf8Path);
[[noreturn]] void NoTZXFileNamedNR();
[[noreturn]] void InvalidFileNR();
[[noreturn]] void WrongVersionNR();
[[noreturn]] void DataBytesTooBigForChunk11Or14NR();
[[noreturn]] void SomeDataNotWrittenNR();
[[noreturn]] void TextDescriptionTooLongNR();

// The range writers' refusals.
[[noreturn]] void NotAllGapColouredNR();
[[noreturn]] void GapOfSize0NR();
[[noreturn]] void GapTooLongNR();
[[noreturn]] void TooManyPureTonePulsesNR();
[[noreturn]] void NotAllCarrierToneColouredNR();
[[noreturn]] void TooManyPulsesInSequenceNR();
[[noreturn]] void NotAllSequenceOfPulsesColouredNR();
[[noreturn]] void PulseTooLongForChunk13NR();
[[noreturn]] void TooManyCarrierTonePulsesNR();
[[noreturn]] void NotTwoSynchronisationPulsesNR();
// A pulse length that does not fit the 16-bit field of its block.
[[noreturn]] void PulseTooLongForBlockNR(char const* pulse, long long tStates);

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
