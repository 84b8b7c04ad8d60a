#include "sound_devices/cloner_mix_in.h"

#include <stdexcept>

#include "sound_devices/pulses_from_file.h"
#include "streams/stream_convenience.h"
#include "streams/type_conversion.h"

namespace SoundDevices_ns {

namespace Private_ns {

struct ClonerMixIn::Impl {
  utf8::ofstream output;
  std::int64_t samplesWritten = 0;
  std::int64_t offset = 0;
};

namespace {

[[noreturn]] void OutputAlreadyOpenNR() { throw std::runtime_error("An output file is already open"); }

[[noreturn]] void CouldNotOpenOutputNR() { throw std::runtime_error("Could not open an output file"); }

int BytesPerSample(int bitsPerSample) {
  switch (bitsPerSample) {
    case 8: return 1;
    case 16: return 2;
    case 32: return 4;
    default: return 0;
  }
}

}  // namespace

ClonerMixIn::ClonerMixIn() : impl(std::make_unique<Impl>()) {}

ClonerMixIn::~ClonerMixIn() = default;

void ClonerMixIn::OpenOutputFile(std::string const& name) {
  if (impl->output.is_open()) OutputAlreadyOpenNR();
  impl->output.open(name, std::ios_base::out | std::ios_base::binary);
  if (!impl->output.is_open()) {
    impl->output.clear();
    CouldNotOpenOutputNR();
  }
}

bool ClonerMixIn::CloseOutputFile() {
  if (!impl->output.is_open()) return false;
  impl->output.flush();
  bool const bad = impl->output.bad();
  impl->output.close();
  impl->output.clear();
  return bad;
}

void ClonerMixIn::WriteSample(int value) {
  DoWriteSample(value);
  ++impl->samplesWritten;
}

void ClonerMixIn::DoWriteSample(int value) {
  auto const bytes = TypeConversion_ns::U32ToArrayOf4UnsignedCharLittleEndianHoldingU32(
      static_cast<std::uint32_t>(static_cast<std::int64_t>(value) + impl->offset));
  impl->output.write(reinterpret_cast<char const*>(bytes.data()), BytesPerSample(BitsPerSampleOfTheCopy()));
  if (impl->output.fail() || impl->output.bad()) StreamConvenience_ns::Private_ns::WriteErrorNR();
}

void ClonerMixIn::WritePhaseShiftedSampleForRisingValue(int value, PhaseShiftSize size) {
  WriteSample(SampleShifter(SampleTypeOfTheCopy(), size, value, SampleDirectionRisingValue{}).Result());
}

void ClonerMixIn::WritePhaseShiftedSampleForFallingValue(int value, PhaseShiftSize size) {
  WriteSample(SampleShifter(SampleTypeOfTheCopy(), size, value, SampleDirectionFallingValue{}).Result());
}

std::int64_t ClonerMixIn::NumberOfSamplesWritten() const noexcept { return impl->samplesWritten; }

void ClonerMixIn::SetOffsetToMakeValuePositive(std::int64_t offset) noexcept { impl->offset = offset; }

void ClonerMixIn::ResetWritingState() noexcept {
  impl->output.clear();
  impl->offset = 0;
  impl->samplesWritten = 0;
}

utf8::ofstream& ClonerMixIn::AccessOutputStreamConv() noexcept { return impl->output; }

}  // namespace Private_ns

SamplesFromFileAndCloneInterface::SamplesFromFileAndCloneInterface() = default;

SamplesFromFileAndCloneInterface::~SamplesFromFileAndCloneInterface() = default;

void SamplesFromFileAndCloneInterface::DoResetReadingState() {
  SamplesFromFileInterface::DoResetReadingState();
  ResetWritingState();
}

double PercentageOfSamplesWritten(SamplesFromFileAndCloneInterface const& cloner) noexcept {
  if (cloner.NumberOfSamples() == 0) return 0.0;
  return static_cast<double>(cloner.NumberOfSamplesWritten()) / static_cast<double>(cloner.NumberOfSamples()) * 100.0;
}

void CheckNumberOfSamplesWritten(SamplesFromFileAndCloneInterface const& cloner) {
  if (cloner.NumberOfSamplesWritten() == cloner.NumberOfSamples()) return;
  Private_ns::IncorrectNumberNR("Incorrect number of samples written by ",
                                cloner.NumberOfSamplesWritten() - cloner.NumberOfSamples());
}

}  // namespace SoundDevices_ns
