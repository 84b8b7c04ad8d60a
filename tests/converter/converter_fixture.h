// A private folder per test, and the converter run on files in it.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "csw_file.h"
#include "run_program.h"
#include "tape_generator.h"
#include "wav_writer.h"

namespace ConverterTest_ns {

class ConverterFixture : public ::testing::Test {
 protected:
  std::string PathOf(std::string const& name) const { return folder.File(name); }
  std::set<std::string> FolderEntries() const;

  TestSupport_ns::ProgramRun RunCsw(std::vector<std::string> const& arguments) const;
  // Writes `samples` as tape.wav, converts it with the filters (replacing an
  // older tape.csw) and reads the result.
  TestSupport_ns::CswFile Convert(std::vector<double> const& samples, TestSupport_ns::WavLayout const& layout = {},
                                  std::string const& filters = "-FL0 -FH30000");

  TapeGenerator_ns::TemporaryDirectory folder;
};

// The lengths of the pulses a square wave of `lengths` should give: the
// edges' nearest samples, differenced, so fractions are carried.
std::vector<std::uint32_t> ExpectedPulses(std::vector<double> const& lengths);

}  // namespace ConverterTest_ns
