// Moves one sample back along its wave by a fixed phase: the arithmetic of
// phase shift removal. With v the sample, M the format's largest value and s
// the shift, the result's magnitude is round(|sin(asin(v / M) + s)| * M);
// its sign depends on the shift and on whether the wave is rising.
#pragma once

#include "sound_devices/samples_input.h"

namespace SoundDevices_ns {

enum class PhaseShiftSize { MinusNinetyDegrees = 1, MinusTwoHundredSeventyDegrees = 2 };

struct SampleDirectionRisingValue {};
struct SampleDirectionFallingValue {};

namespace Private_ns {

class SampleShifter {
 public:
  SampleShifter(SampleTypeTraits const& sampleType, PhaseShiftSize size, int sample, SampleDirectionRisingValue);
  SampleShifter(SampleTypeTraits const& sampleType, PhaseShiftSize size, int sample, SampleDirectionFallingValue);

  int Result() const noexcept { return result; }

  double PhaseShiftInRadians() const noexcept;
  // sample / maximum, kept within -1 .. 1 (the format's minimum is one below
  // the negated maximum, and its arcsine would not be defined).
  double ConvertSampleToTrigonometryRange() const noexcept;
  double ConvertRadianToSignlessSampleValue(double radians) const noexcept;
  int ShiftedSampleValueWithSignRemoved() const noexcept;
  int ShiftedSampleValueWithSignRisingValue() const noexcept;
  int ShiftedSampleValueWithSignFallingValue() const noexcept;

 private:
  SampleTypeTraits const& sampleType;
  PhaseShiftSize size;
  int sample;
  int result = 0;
};

}  // namespace Private_ns

}  // namespace SoundDevices_ns
