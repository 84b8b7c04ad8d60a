// Reopening a TZX file for appending, appending blocks of every kind the
// writer makes, and closing it. A file the writer accepted and appended to
// must be accepted again.
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

#include "output_file_creation/tzx_format/tzx_file_creator.h"
#include "streams/utf8.h"
#include "support/fixed_tape.h"
#include "support/scratch_folder.h"

namespace {

using OutputFileCreation_ns::TZXFormat_ns::TZXFileCreator;

// Each append on its own: one refused (a range without the colours it
// needs) says nothing about the next.
bool AppendEveryKind(TZXFileCreator const& creator, TapeInformation_ns::TapeInformation const& tape) {
  TapeInformation_ns::PulseIterRange const whole{tape.DataStartIter(), tape.DataEndIter()};
  TapeInformation_ns::PulseIterRange const pilot{tape.DataStartIter(), tape.DataStartIter() + 40};
  std::vector<std::function<void()>> const appends{
      [&] { creator.WriteTextDescription("fuzz"); },
      [&] { creator.WritePureTone(pilot); },
      [&] { creator.WriteSequenceOfPulses(pilot); },
      [&] { creator.WriteGap(whole); },
      [&] { creator.WriteBlock11(whole); },
      [&] { creator.WriteBigEndianPureData(whole); },
      [&] { creator.WriteHighSignalLevel(); },
      [&] { creator.WriteStopTheTape(); },
      [&] { creator.WriteStop48K(); },
  };
  bool allWritten = true;
  for (auto const& append : appends) {
    try {
      append();
    } catch (std::exception const&) {
      allWritten = false;
    }
  }
  return allWritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto& fixed = FuzzSupport_ns::TheFixedTape();
  std::u16string const path = utf8::widen(FuzzSupport_ns::Scratch().Write("append.tzx", data, size));
  TZXFileCreator const creator(fixed.tape, fixed.host);
  try {
    creator.ProcessFileOpening(path.c_str());
  } catch (std::exception const&) {
    return 0;
  }
  AppendEveryKind(creator, fixed.tape);
  try {
    creator.CloseFile();
  } catch (std::exception const&) {
    return 0;
  }
  TZXFileCreator const again(fixed.tape, fixed.host);
  try {
    again.ProcessFileOpening(path.c_str());
    again.CloseFile();
  } catch (std::exception const&) {
    std::abort();
  }
  return 0;
}
