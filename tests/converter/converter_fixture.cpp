#include "converter_fixture.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace ConverterTest_ns {

std::set<std::string> ConverterFixture::FolderEntries() const {
  std::set<std::string> names;
  for (auto const& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

TestSupport_ns::ProgramRun ConverterFixture::RunCsw(std::vector<std::string> const& arguments) const {
  return TestSupport_ns::RunProgram(CSW_PROGRAM, arguments);
}

TestSupport_ns::CswFile ConverterFixture::Convert(std::vector<double> const& samples,
                                                  TestSupport_ns::WavLayout const& layout, std::string const& filters) {
  TestSupport_ns::WriteWav(PathOf("tape.wav"), samples, layout);
  std::istringstream split(filters);
  std::string low, high;
  split >> low >> high;
  // Tests convert again and again in one folder.
  auto const run = RunCsw({"--force", low, high, PathOf("tape.wav")});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return TestSupport_ns::ReadCswFile(PathOf("tape.csw"));
}

std::vector<std::uint32_t> ExpectedPulses(std::vector<double> const& lengths) {
  std::vector<std::uint32_t> pulses;
  double edge = 0.0;
  long long previous = 0;
  for (double const length : lengths) {
    edge += length;
    long long const nearest = std::llround(edge);
    pulses.push_back(static_cast<std::uint32_t>(nearest - previous));
    previous = nearest;
  }
  return pulses;
}

}  // namespace ConverterTest_ns
