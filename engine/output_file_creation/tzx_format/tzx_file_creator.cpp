#include "output_file_creation/tzx_format/tzx_file_creator.h"

#include <string>

#include "output_file_creation/tzx_format/tzx_file_creator_impl.h"
#include "output_file_creation/tzx_format/tzx_format_errors.h"

namespace OutputFileCreation_ns::TZXFormat_ns {

namespace {
constexpr std::size_t MaximumTextDescriptionLength = 255;
}  // namespace

TZXFileCreator::TZXFileCreator(TapeInformation_ns::TapeInformation const& tapeInformation,
                               HostInterface_ns::HostInterface& host)
    : impl(std::make_unique<Impl>(tapeInformation, host)) {}

TZXFileCreator::~TZXFileCreator() = default;
TZXFileCreator::TZXFileCreator(TZXFileCreator&&) noexcept = default;
TZXFileCreator& TZXFileCreator::operator=(TZXFileCreator&&) noexcept = default;

void TZXFileCreator::ProcessFileOpening(char16_t const* path) const {
  if (path == nullptr || *path == u'\0') Private_ns::NoTZXFileNamedNR();
  impl->tZXFormat.Open(path);
}

void TZXFileCreator::CloseFile() const {
  if (impl->tZXFormat.Close()) Private_ns::SomeDataNotWrittenNR();
}

// An open file has its header's versions; none is open while they are 0.
bool TZXFileCreator::IsFileOpen() const noexcept { return impl->tZXFormat.MajorVersion() != 0; }

void TZXFileCreator::WriteTextDescription(char const* text) const {
  std::string const description(text);
  if (description.size() > MaximumTextDescriptionLength) Private_ns::TextDescriptionTooLongNR();
  impl->tZXFormat.WriteChunk0x30(description);
}

void TZXFileCreator::WriteStopTheTape() const { impl->tZXFormat.WriteSimpleBlock(Private_ns::PauseOrStopTheTapeBlock); }

void TZXFileCreator::WriteStop48K() const { impl->tZXFormat.WriteSimpleBlock(Private_ns::StopTheTapeIf48KBlock); }

void TZXFileCreator::WriteHighSignalLevel() const { impl->tZXFormat.WriteChunk0x2B(SignalLevel::High); }

void TZXFileCreator::WriteLowSignalLevel() const { impl->tZXFormat.WriteChunk0x2B(SignalLevel::Low); }

}  // namespace OutputFileCreation_ns::TZXFormat_ns
