// The parts of the WAV reader, each a virtual base over the samples-and-copy
// interface, combined by WaveSound (wave_sound.h).
//
// WAV layout read (little endian):
//   0   "RIFF"; u32 length L, which plus 8 must be the file's size; "WAVE"
//   12  chunks while at least 8 bytes remain: 4-byte id, u32 length n (below
//       2^31), n bytes; no pad byte is skipped after an odd length
// "fmt " chunk: u16 format tag (1), u16 channels (1), u32 samples per second,
//       6 bytes not read, u16 bits per sample (8, 16 or 32); the rest skipped
// "data" chunk: the samples; only one. Every other chunk is skipped.
#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <type_traits>

#include "sound_devices/cloner_mix_in.h"

namespace SoundDevicesConcrete_ns {

// Sample size policies.
struct NoRestrictionOfSampleSize {};
struct RestrictTo8BitSamples {};  // kept and unused
// End-of-file slack policies for a copied header.
struct RemoveSlack {};  // kept and unused
struct DoNotRemoveSlack {};

namespace Private_ns {

class WaveSoundBaseMixIn : public virtual SoundDevices_ns::SamplesFromFileAndCloneInterface {
 protected:
  // Whether only 8-bit samples are accepted (the sample size policy).
  virtual bool SamplesRestrictedTo8Bits() const noexcept = 0;
};

class WaveSoundFileInformationMixIn : public virtual WaveSoundBaseMixIn {
 public:
  bool DataChunkSeen() const noexcept { return dataChunkSeen; }
  void SetDataChunkSeen() noexcept { dataChunkSeen = true; }

 protected:
  void DoResetInfo() override;

 private:
  bool dataChunkSeen = false;
};

class WaveSoundReadingMixIn : public virtual WaveSoundBaseMixIn {
 protected:
  int GetNextSampleAllSampleSizes();
  int GetNext8BitSample();
  // Reads the next sample as DoGetNextSample would and goes back.
  int PeekAtNextSampleSized(bool only8Bits);
  // 8-bit samples are stored offset by 128; the copy adds it back.
  void DoFullRewindConcreteClassPart() override;
};

template <class SampleSizeRestriction>
class WaveSoundTemplateReadingMixIn : public virtual WaveSoundReadingMixIn {
  static constexpr bool only8Bits = std::is_same_v<SampleSizeRestriction, RestrictTo8BitSamples>;

 protected:
  bool SamplesRestrictedTo8Bits() const noexcept override { return only8Bits; }
  int DoGetNextSample() override { return only8Bits ? GetNext8BitSample() : GetNextSampleAllSampleSizes(); }
  int DoPeekAtNextSample() override { return PeekAtNextSampleSized(only8Bits); }
};

class WaveSoundInitialisationMixIn : public virtual WaveSoundFileInformationMixIn,
                                     public virtual WaveSoundReadingMixIn {
 public:
  std::string FileExtention() const override { return "WAV"; }

 protected:
  void DoOpenConcreteClassPart() override;

 private:
  void InitialiseFromFile();
  void CheckRiffHeader(std::uint32_t& riffLength);
  void ReadFormatChunk(std::uint32_t& chunkLength);
  void ReadDataChunk(std::uint32_t chunkLength);
};

class WaveSoundClonerMixIn : public virtual WaveSoundBaseMixIn {
 public:
  // File size - first sample position - data length; the read position is kept.
  long long FindLengthOfEndOfFileSlack();
  // Copies count bytes from the read position to the output file.
  void CopyCharacters(long long count);

 protected:
  void DoCopyHeaderToOutputFile() override;
  void DoWriteEndOfFileSlack() override;
  void DoWriteHeaderToOutputFile(int samplingRate, long long dataLength) override;
  virtual std::uint32_t RemoveFileSlackLengthFromHeaderLengthIfRequired(std::uint32_t length) = 0;
};

template <class SlackPolicy>
class WaveSoundTemplateClonerMixIn : public virtual WaveSoundClonerMixIn {
 protected:
  std::uint32_t RemoveFileSlackLengthFromHeaderLengthIfRequired(std::uint32_t length) override {
    if constexpr (std::is_same_v<SlackPolicy, RemoveSlack>)
      return length - static_cast<std::uint32_t>(FindLengthOfEndOfFileSlack());
    else return length;
  }
};

}  // namespace Private_ns

}  // namespace SoundDevicesConcrete_ns
