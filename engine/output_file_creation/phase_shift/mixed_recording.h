// A recording the phase shift remover cannot read directly (stereo, 24-bit,
// float, extensible, or a layout only `csw` forgives), written as the mono
// signal `csw` itself would read from it: each frame the mean of its
// channels, as 32-bit PCM, which keeps the precision of every format `csw`
// reads.
#pragma once

#include <functional>
#include <string>

namespace OutputFileCreation_ns::PhaseShift_ns {

// Writes the mixed signal of wavPath as a mono 32-bit PCM WAV file at
// copyPath; calls checkpoint (when given) between blocks of frames.
void WriteMixedMonoCopy(std::string const& wavPath, std::string const& copyPath,
                        std::function<void()> const& checkpoint = {});

}  // namespace OutputFileCreation_ns::PhaseShift_ns
