// Proxy methods of the TZX family: each calls the engine's one TZX writer.
// Only standard exceptions become messages here; TZX operations raise
// nothing else.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

using OutputFileCreation_ns::TZXFormat_ns::TZXFileCreator;

TZXFileCreator const& Creator() { return AccessEngineObjects().tZXFileCreator; }

// Writes the range, as iterators over the loaded tape, with one of the
// creator's range writers.
template <class RangeWriter>
const char* WriteRange(MainProgramProxy& proxy, ::PulseRange const& range, RangeWriter writer) noexcept {
  return proxy.MessageFromStandardException([&] {
    auto const& tape = AccessEngineObjects().tapeInformation;
    (Creator().*
     writer)(TapeInformation_ns::MakeCheckedIterRangeFromIndexes(tape, TapeInformation_ns::PulseRange(range)));
  });
}

}  // namespace

const char* MainProgramProxy::TZXFileCreatorProcessFileOpening(const char16_t* path) noexcept {
  return MessageFromStandardException([path] { Creator().ProcessFileOpening(path); });
}

const char* MainProgramProxy::TZXFileCreatorCloseFile() noexcept {
  return MessageFromStandardException([] { Creator().CloseFile(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteTextDescription(const char* text) noexcept {
  return MessageFromStandardException([text] { Creator().WriteTextDescription(text == nullptr ? "" : text); });
}

const char* MainProgramProxy::TZXFileCreatorWriteStopTheTape() noexcept {
  return MessageFromStandardException([] { Creator().WriteStopTheTape(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteStop48K() noexcept {
  return MessageFromStandardException([] { Creator().WriteStop48K(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteHighSignalLevel() noexcept {
  return MessageFromStandardException([] { Creator().WriteHighSignalLevel(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteLowSignalLevel() noexcept {
  return MessageFromStandardException([] { Creator().WriteLowSignalLevel(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteGap(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WriteGap);
}

const char* MainProgramProxy::TZXFileCreatorWritePureTone(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WritePureTone);
}

const char* MainProgramProxy::TZXFileCreatorWriteSequenceOfPulses(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WriteSequenceOfPulses);
}

const char* MainProgramProxy::TZXFileCreatorWriteBigEndianPureData(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WriteBigEndianPureData);
}

const char* MainProgramProxy::TZXFileCreatorWriteLittleEndianPureData(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WriteLittleEndianPureData);
}

const char* MainProgramProxy::TZXFileCreatorWriteBlock11(::PulseRange const& range) noexcept {
  return WriteRange(*this, range, &TZXFileCreator::WriteBlock11);
}

}  // namespace ExportsFromMP_ns::Private_ns
