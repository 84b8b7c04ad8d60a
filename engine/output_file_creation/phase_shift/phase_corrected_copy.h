// The copy of a recording that the converter is given when the phase shift
// is to be removed: every sample moved back along its wave.
#pragma once

#include <functional>
#include <string>

namespace OutputFileCreation_ns::PhaseShift_ns {

// Writes the phase-corrected copy of wavPath at copyPath. A recording the
// sample copier reads itself (mono 8, 16 or 32-bit PCM in a plain layout)
// keeps its sample width and every byte around its samples; any other is
// first mixed to mono at mixedPath, as `csw` mixes it. Returns whether the
// mixed file was written (the caller removes it). Calls `progress` for each
// whole percent and `checkpoint` between half-waves and blocks.
bool WritePhaseCorrectedCopy(std::string const& wavPath, std::string const& mixedPath, std::string const& copyPath,
                             std::function<void()> const& progress, std::function<void()> const& checkpoint);

}  // namespace OutputFileCreation_ns::PhaseShift_ns
