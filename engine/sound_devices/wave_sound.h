// The WAV reader: a RIFF/WAVE file of mono 8, 16 or 32-bit PCM samples,
// read sample by sample, whose head and trailing bytes can be copied around
// rewritten samples.
#pragma once

#include "sound_devices/wave_sound_mix_ins.h"

namespace SoundDevicesConcrete_ns {

template <class SampleSizeRestriction, class SlackPolicy>
class WaveSound : public virtual Private_ns::WaveSoundBaseMixIn,
                  public virtual Private_ns::WaveSoundFileInformationMixIn,
                  public Private_ns::WaveSoundInitialisationMixIn,
                  public virtual Private_ns::WaveSoundTemplateReadingMixIn<SampleSizeRestriction>,
                  public virtual Private_ns::WaveSoundTemplateClonerMixIn<SlackPolicy> {
 public:
  WaveSound() = default;
  ~WaveSound() override = default;
};

}  // namespace SoundDevicesConcrete_ns
