// A stand-in for csw, started by the engine as `csw -FL<low> -FH<high> <wav>`.
// TAPROLUX_TEST_CONVERTER chooses what it does:
//   extra:<n>  writes 1000 + n pulses whose header says 1000
//   record:<f> writes its two filter options into file f, one a line, then
//              1000 pulses
//   fail       prints a message and exits with status 4
//   silent     exits with status 0 and writes nothing
//   sleep:<f>  writes the start of its output and its process id into file
//              f, then sleeps for a minute: a slow conversion to cancel
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tape_generator.h"

int main(int argc, char** argv) {
  char const* mode = std::getenv("TAPROLUX_TEST_CONVERTER");
  if (argc != 4 || mode == nullptr) return 9;
  std::string const choice = mode;
  if (choice == "fail") {
    std::fprintf(stderr, "the recording is unreadable\n");
    return 4;
  }
  if (choice == "silent") return 0;
  std::string const wav = argv[3];
  std::string const output = wav.substr(0, wav.size() - 3) + "csw";
  if (choice.rfind("sleep:", 0) == 0) {
    TapeGenerator_ns::WriteFile(output, {'C', 'o', 'm', 'p'});
    std::ofstream(choice.substr(6)) << getpid() << '\n';
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return 0;
  }
  bool const recording = choice.rfind("record:", 0) == 0;
  if (recording) std::ofstream(choice.substr(7)) << argv[1] << '\n' << argv[2] << '\n';
  else if (choice.rfind("extra:", 0) != 0) return 9;
  int const extra = recording ? 0 : std::atoi(choice.c_str() + 6);
  TapeGenerator_ns::Pulses const pulses(static_cast<std::size_t>(1000 + extra), 12);
  TapeGenerator_ns::CSWOptions options;
  options.totalPulsesInHeader = 1000;
  TapeGenerator_ns::WriteFile(output, TapeGenerator_ns::MakeCSW(pulses, options));
  return 0;
}
