#include "output_file_creation/phase_shift/phase_corrected_copy.h"

#include <stdexcept>

#include "output_file_creation/phase_shift/mixed_recording.h"
#include "output_file_creation/phase_shift/phase_shift_remover.h"
#include "sound_devices/wave_sound.h"

namespace OutputFileCreation_ns::PhaseShift_ns {

namespace {

using WaveFile = SoundDevicesConcrete_ns::WaveSound<SoundDevicesConcrete_ns::NoRestrictionOfSampleSize,
                                                    SoundDevicesConcrete_ns::DoNotRemoveSlack>;

[[noreturn]] void SamplesFileNotWrittenNR() { throw std::runtime_error("Data not entirely written to a samples file"); }

bool SampleCopierReads(std::string const& wavPath) {
  try {
    WaveFile wave;
    wave.Open(wavPath);
    wave.Close();
    return true;
  } catch (std::exception const&) {
    return false;
  }
}

void RemovePhaseShift(std::string const& sourcePath, std::string const& copyPath, std::function<void()> const& progress,
                      std::function<void()> const& checkpoint) {
  WaveFile wave;
  wave.Open(sourcePath);
  wave.OpenOutputFile(copyPath);
  wave.CopyHeaderToOutputFile();
  PhaseShiftRemover(wave, SoundDevices_ns::PhaseShiftSize::MinusNinetyDegrees, progress, checkpoint);
  wave.WriteEndOfFileSlack();
  if (wave.CloseOutputFile()) SamplesFileNotWrittenNR();
  wave.Close();
}

}  // namespace

bool WritePhaseCorrectedCopy(std::string const& wavPath, std::string const& mixedPath, std::string const& copyPath,
                             std::function<void()> const& progress, std::function<void()> const& checkpoint) {
  if (SampleCopierReads(wavPath)) {
    RemovePhaseShift(wavPath, copyPath, progress, checkpoint);
    return false;
  }
  WriteMixedMonoCopy(wavPath, mixedPath, checkpoint);
  RemovePhaseShift(mixedPath, copyPath, progress, checkpoint);
  return true;
}

}  // namespace OutputFileCreation_ns::PhaseShift_ns
