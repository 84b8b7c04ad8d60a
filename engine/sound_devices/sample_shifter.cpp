#include "sound_devices/sample_shifter.h"

#include <algorithm>
#include <cmath>

namespace SoundDevices_ns::Private_ns {

namespace {

// -90 and -270 degrees converted with pi taken as 3.14159265358979.
struct ShiftInRadians {
  PhaseShiftSize size;
  double radians;
};
constexpr ShiftInRadians shifts[] = {
    {PhaseShiftSize::MinusNinetyDegrees, -1.570796326794895},
    {PhaseShiftSize::MinusTwoHundredSeventyDegrees, -4.712388980384685},
};

}  // namespace

SampleShifter::SampleShifter(SampleTypeTraits const& type, PhaseShiftSize shiftSize, int value,
                             SampleDirectionRisingValue)
    : sampleType(type), size(shiftSize), sample(value), result(ShiftedSampleValueWithSignRisingValue()) {}

SampleShifter::SampleShifter(SampleTypeTraits const& type, PhaseShiftSize shiftSize, int value,
                             SampleDirectionFallingValue)
    : sampleType(type), size(shiftSize), sample(value), result(ShiftedSampleValueWithSignFallingValue()) {}

double SampleShifter::PhaseShiftInRadians() const noexcept {
  for (auto const& shift : shifts)
    if (shift.size == size) return shift.radians;
  return 0.0;
}

double SampleShifter::ConvertSampleToTrigonometryRange() const noexcept {
  return std::clamp(static_cast<double>(sample) / sampleType.maximumValue, -1.0, 1.0);
}

double SampleShifter::ConvertRadianToSignlessSampleValue(double radians) const noexcept {
  return std::fabs(std::sin(radians)) * sampleType.maximumValue;
}

int SampleShifter::ShiftedSampleValueWithSignRemoved() const noexcept {
  double const shifted = std::asin(ConvertSampleToTrigonometryRange()) + PhaseShiftInRadians();
  return static_cast<int>(std::lround(ConvertRadianToSignlessSampleValue(shifted)));
}

int SampleShifter::ShiftedSampleValueWithSignRisingValue() const noexcept {
  int const magnitude = ShiftedSampleValueWithSignRemoved();
  return size == PhaseShiftSize::MinusNinetyDegrees ? -magnitude : magnitude;
}

int SampleShifter::ShiftedSampleValueWithSignFallingValue() const noexcept {
  int const magnitude = ShiftedSampleValueWithSignRemoved();
  return size == PhaseShiftSize::MinusTwoHundredSeventyDegrees ? -magnitude : magnitude;
}

}  // namespace SoundDevices_ns::Private_ns
