// The engine's side of a conversion that removes the phase shift: the check
// of the recording, the mixed mono copy or the sample copier with its slack,
// and the phase shift remover.
#include <exception>

#include "output_file_creation/phase_shift/phase_corrected_copy.h"
#include "support/scratch_folder.h"
#include "wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto const& scratch = FuzzSupport_ns::Scratch();
  std::string const path = scratch.Write("recording.wav", data, size);
  try {
    WavReading_ns::WavReader const check(path);
    OutputFileCreation_ns::PhaseShift_ns::WritePhaseCorrectedCopy(
        path, scratch.File("mixed.wav"), scratch.File("copy.wav"), [] {}, [] {});
  } catch (std::exception const&) {
  }
  scratch.Empty();
  return 0;
}
