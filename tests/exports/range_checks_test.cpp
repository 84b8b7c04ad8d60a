// Ranges from the host that reach outside the tape, or end before they
// start, are refused by every export that can report a failure, before any
// pulse or colour is read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "opened_tape.h"
#include "test_host.h"

namespace {

using TestHost_ns::Host;
using TestHost_ns::TheEngine;

struct RangeExport {
  char const* name;
  std::function<char const*(PulseRange const*)> call;
  friend void PrintTo(RangeExport const& e, std::ostream* out) { *out << e.name; }
};

char const* Message(char const* text) { return text; }

std::vector<RangeExport> RangeExports() {
  auto const& e = TheEngine();
  return {
      {"Spectrum", [&e](PulseRange const* r) { return Message(e.PulseColourSetterCouplePulsesSpectrum(r)); }},
      {"ZX81", [&e](PulseRange const* r) { return Message(e.PulseColourSetterCouplePulsesZX81(r)); }},
      {"Commodore64", [&e](PulseRange const* r) { return Message(e.PulseColourSetterCouplePulsesCommodore64(r)); }},
      {"BBC1200", [&e](PulseRange const* r) { return Message(e.PulseColourSetterCouplePulsesBBC1200(r)); }},
      {"Unary",
       [&e](PulseRange const* r) {
         return e.MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(r).errorMessage;
       }},
      {"Binary", [&e](PulseRange const* r) { return e.MeanValuesFinderFindMeanBinaryWavelengths(r).errorMessage; }},
      {"Ternary", [&e](PulseRange const* r) { return e.MeanValuesFinderFindMeanTernaryWavelengths(r).errorMessage; }},
      {"TZXGap", [&e](PulseRange const* r) { return e.TZXFileCreatorWriteGap(r); }},
      {"TZXPureTone", [&e](PulseRange const* r) { return e.TZXFileCreatorWritePureTone(r); }},
      {"TZXBlock11", [&e](PulseRange const* r) { return e.TZXFileCreatorWriteBlock11(r); }},
  };
}

struct BadRange {
  PulseRange range;
  char const* message;
  friend void PrintTo(BadRange const& b, std::ostream* out) { *out << b.range.Start << ".." << b.range.End; }
};

class RangeOutsideTheTape : public testing::TestWithParam<BadRange> {
 protected:
  void SetUp() override {
    TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", std::vector<std::int64_t>(8, 10));
    Host().calls.clear();
  }
  TapeGenerator_ns::TemporaryDirectory folder;
};

TEST_P(RangeOutsideTheTape, IsRefusedByEveryExportWithAFailureChannel) {
  PulseRange const range = GetParam().range;
  for (RangeExport const& rangeExport : RangeExports()) {
    char const* message = rangeExport.call(&range);
    ASSERT_NE(message, nullptr) << rangeExport.name;
    EXPECT_EQ(std::string(message), GetParam().message) << rangeExport.name;
  }
  EXPECT_TRUE(Host().calls.empty()) << "no colour may be read or set";
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeOutsideTheTape,
                         testing::Values(BadRange{{0, 9}, "A point is not in the files range"},
                                         BadRange{{-2, 4}, "A point is not in the files range"},
                                         BadRange{{9, 9}, "A point is not in the files range"},
                                         BadRange{{6, 2}, "The first point of the range is after its last point"}));

TEST(RangeInsideTheTape, ReachesTheWorkerUpToTheLastPoint) {
  TapeGenerator_ns::TemporaryDirectory folder;
  TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", {10, 10, 20, 20, 10, 10, 20, 20});
  PulseRange const whole{0, 8};
  auto const result = TheEngine().MeanValuesFinderFindMeanBinaryWavelengths(&whole);
  ASSERT_EQ(result.errorMessage, nullptr);
  EXPECT_EQ(result.shortWave.quantity + result.longWave.quantity, 4);
}

}  // namespace
