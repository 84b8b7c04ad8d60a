// The figures of one wave class, and the results of the one-, two- and
// three-class searches. Each holds the public record it crosses to the host
// as, so the export copies it whole.
#pragma once

#include <cstdint>

#include "tape_information/tape_information.h"
#include "taprocore.h"

namespace PulsesAnalysis_ns {

struct MeanWavelengthInfoParam {
  TapeInformation_ns::TapeInformation const& tape;
  double meanWavelength;  // samples
  long quantity;          // waves
};

class MeanWavelengthInfo {
 public:
  MeanWavelengthInfo() noexcept = default;  // every figure 0
  explicit MeanWavelengthInfo(MeanWavelengthInfoParam const& param) noexcept { SetMeanValues(param); }
  void SetMeanValues(MeanWavelengthInfoParam const& param) noexcept;

  double Samples() const noexcept { return record.samples; }
  std::int16_t PulseTStatesRounded() const noexcept { return record.pulseTStates; }
  std::int16_t WaveTStatesRounded() const noexcept { return record.waveTStates; }
  double Frequency() const noexcept { return record.frequency; }
  long long QuantityOfSingleWaveBits() const noexcept { return record.quantity; }
  // The mean wave in 3.5 MHz T-states, unrounded. Kept and unused.
  double SamplesInTStates(TapeInformation_ns::TapeInformation const& tape) const noexcept;

  ::MeanWavelengthInfo const& Record() const noexcept { return record; }

 private:
  ::MeanWavelengthInfo record{};
};

// Baud rates: the 1200 baud scale (one long or two short waves a bit) and the
// KCS scale (four times as many waves a bit).
struct BaudRates {
  double kcs1200 = 0.0;
  double kcs = 0.0;
};

class MeanUnaryWavelength {
 public:
  MeanUnaryWavelength() noexcept = default;
  MeanUnaryWavelength(BaudRates rates, MeanWavelengthInfo const& wave) noexcept : rates(rates), wave(wave) {}
  double BaudRate1200() const noexcept { return rates.kcs1200; }
  double BaudRateKCS() const noexcept { return rates.kcs; }
  MeanWavelengthInfo const& Wave() const noexcept { return wave; }
  ::MeanUnaryWavelengthResult ToRecord() const noexcept { return {rates.kcs1200, rates.kcs, wave.Record(), nullptr}; }

 private:
  BaudRates rates;
  MeanWavelengthInfo wave;
};

class MeanBinaryWavelengths {
 public:
  MeanBinaryWavelengths() noexcept = default;
  MeanBinaryWavelengths(BaudRates rates, MeanWavelengthInfo const& longWave,
                        MeanWavelengthInfo const& shortWave) noexcept
      : rates(rates), longWave(longWave), shortWave(shortWave) {}
  double BaudRate1200() const noexcept { return rates.kcs1200; }
  double BaudRateKCS() const noexcept { return rates.kcs; }
  MeanWavelengthInfo const& LongWave() const noexcept { return longWave; }
  MeanWavelengthInfo const& ShortWave() const noexcept { return shortWave; }
  ::MeanBinaryWavelengthsResult ToRecord() const noexcept {
    return {rates.kcs1200, rates.kcs, longWave.Record(), shortWave.Record(), nullptr};
  }

 private:
  BaudRates rates;
  MeanWavelengthInfo longWave, shortWave;
};

class MeanTernaryWavelengths {
 public:
  MeanTernaryWavelengths() noexcept = default;
  MeanTernaryWavelengths(MeanWavelengthInfo const& longWave, MeanWavelengthInfo const& mediumWave,
                         MeanWavelengthInfo const& shortWave) noexcept
      : longWave(longWave), mediumWave(mediumWave), shortWave(shortWave) {}
  MeanWavelengthInfo const& LongWave() const noexcept { return longWave; }
  MeanWavelengthInfo const& MediumWave() const noexcept { return mediumWave; }
  MeanWavelengthInfo const& ShortWave() const noexcept { return shortWave; }
  ::MeanTernaryWavelengthsResult ToRecord() const noexcept {
    return {longWave.Record(), mediumWave.Record(), shortWave.Record(), nullptr};
  }

 private:
  MeanWavelengthInfo longWave, mediumWave, shortWave;
};

}  // namespace PulsesAnalysis_ns
