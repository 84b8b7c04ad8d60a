// Commodore standard files (VIC-20/64 and 16/Plus 4): every structure is two
// waves of three lengths. A byte is a start mark (long, medium), eight data
// bits bit 0 first (0: short, medium; 1: medium, short) and a parity bit
// making the nine bits' 1s odd; an end mark ends the data.
#pragma once

#include <memory>

#include "host_interface/host_interface.h"
#include "pulses_analysis/mean_wavelength_info.h"
#include "specific_computers/computer.h"
#include "specific_computers/decoded_bytes.h"
#include "tape_information/tape_information.h"

namespace SpecificComputers_ns {

class CommodoreCassette {
 public:
  // Decodes the range, keeping its colours and bytes, or raises.
  CommodoreCassette(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                    TapeInformation_ns::PulseIterRange const& range, Computer computer);
  ~CommodoreCassette();
  CommodoreCassette(CommodoreCassette&&) noexcept;
  CommodoreCassette& operator=(CommodoreCassette&&) noexcept;
  CommodoreCassette(CommodoreCassette const&) = delete;
  CommodoreCassette& operator=(CommodoreCassette const&) = delete;

  // The colours of the decoding, in one host call.
  void SendColours();
  DecodedBytes const& Bytes() const noexcept;
  // The three waves the decoding judged by.
  PulsesAnalysis_ns::MeanTernaryWavelengths const& Means() const noexcept;
  // Whether the data end mark was read, and the point after it (else after
  // the last whole byte).
  bool EndMarkFound() const noexcept;
  long long EndPoint() const noexcept;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace SpecificComputers_ns
