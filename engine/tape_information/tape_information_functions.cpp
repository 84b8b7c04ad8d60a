// The point, range and wave vocabulary over the tape's pulse store.
#include <stdexcept>

#include "tape_information/tape_information.h"

namespace TapeInformation_ns {

namespace {

[[noreturn]] void NotEvenNR() { throw std::logic_error("Not an even quantity of pulses"); }

void CheckEvenAndAtLeast(PulseIterRange const& range, long long minimum, char const* tooFewMessage) {
  long long const count = LengthOfPulseIterRange(range);
  if (count % 2 != 0) NotEvenNR();
  if (count < minimum) throw std::logic_error(tooFewMessage);
}

}  // namespace

std::int32_t PointColourConstIter::operator*() const { return tape->PointColour(MakeIndexFromIter(*tape, pulse)); }

void CheckPointIsInTheFileRange(TapeInformation const& tape, long long point) {
  if (point < 0 || point >= tape.NumberOfPulses()) throw std::out_of_range("A point is not in the files range");
}

PulseConstIter MakeIterFromIndex(TapeInformation const& tape, long long point) noexcept {
  return tape.DataStartIter() + point;
}

std::int64_t PulseAtPoint(TapeInformation const& tape, long long point) noexcept {
  return *MakeIterFromIndex(tape, point);
}

PulseIterRange MakeIterRangeFromIndexes(TapeInformation const& tape, PulseRange const& range) noexcept {
  return {MakeIterFromIndex(tape, range.Start), MakeIterFromIndex(tape, range.End)};
}

PulseIterRange MakeCheckedIterRangeFromIndexes(TapeInformation const& tape, PulseRange const& range) {
  if (tape.FileKind() == NoFile) Private_ns::NoTapeFileIsOpenNR();
  long long const pulses = tape.NumberOfPulses();
  if (range.Start < 0 || range.End < 0 || range.Start > pulses || range.End > pulses)
    throw std::out_of_range("A point is not in the files range");
  if (range.Start > range.End) throw std::logic_error("The first point of the range is after its last point");
  return MakeIterRangeFromIndexes(tape, range);
}

bool RangeIsInsideTheTape(TapeInformation const& tape, PulseRange const& range) noexcept {
  return range.Start >= 0 && range.Start <= range.End && range.End <= tape.NumberOfPulses();
}

long long MakeIndexFromIter(TapeInformation const& tape, PulseConstIter iter) noexcept {
  return iter - tape.DataStartIter();
}

PulseRange MakeIndexRangeFromIters(TapeInformation const& tape, PulseIterRange const& range) noexcept {
  return {MakeIndexFromIter(tape, range.first), MakeIndexFromIter(tape, range.second)};
}

PointColourIterRange MakePulseColourIterRange(TapeInformation const& tape, PulseIterRange const& range) noexcept {
  return {PointColourConstIter(range.first, tape), PointColourConstIter(range.second, tape)};
}

long long LengthOfPulseIterRange(PulseIterRange const& range) noexcept { return range.second - range.first; }

long long LengthOfWaveIterRange(WaveIterRange const& range) noexcept { return range.second - range.first; }

void CheckRangeIsAnEvenQuantityAndNotZero(PulseIterRange const& range) {
  CheckEvenAndAtLeast(range, 1, "No pulses in range");
}

void CheckRangeIsAnEvenQuantityAndAtLeast4Pulses(PulseIterRange const& range) {
  CheckEvenAndAtLeast(range, 4, "Range of pulses must be at least 4");
}

void CheckRangeIsAnEvenQuantityAndAtLeast6Pulses(PulseIterRange const& range) {
  CheckEvenAndAtLeast(range, 6, "Range of pulses must be at least 6");
}

namespace Private_ns {
void InvalidFilenameOrExtention() { throw std::invalid_argument("Not a valid filename and extention"); }
void NoTapeFileIsOpenNR() { throw std::logic_error("No tape file is open"); }
}  // namespace Private_ns

}  // namespace TapeInformation_ns
