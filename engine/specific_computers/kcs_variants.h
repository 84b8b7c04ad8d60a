// The seven framings of the KCS family the decoders read: which machine,
// parity, stop bits and speed each is.
#pragma once

#include "specific_computers/acorn_cassette.h"
#include "specific_computers/computer.h"

namespace SpecificComputers_ns {

struct KCSVariant {
  Computer computer;
  ParityBit parity;
  StopBit stopBit;
  TransmissionFormat format;
};

inline constexpr KCSVariant KCS300Variant{Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit,
                                          TransmissionFormat::Slow};
inline constexpr KCSVariant BBC1200Variant{Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit,
                                           TransmissionFormat::Fast};
inline constexpr KCSVariant Atom300Variant{Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit,
                                           TransmissionFormat::Slow};
inline constexpr KCSVariant Atom1200Variant{Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit,
                                            TransmissionFormat::Fast};
inline constexpr KCSVariant MSXVariant{Computer::BBC, ParityBit::NoParity, StopBit::TwoStopBits,
                                       TransmissionFormat::Fast};
inline constexpr KCSVariant EvenParityVariant{Computer::BBC, ParityBit::EvenParity, StopBit::OneStopBit,
                                              TransmissionFormat::Fast};
inline constexpr KCSVariant OddParityVariant{Computer::BBC, ParityBit::OddParity, StopBit::OneStopBit,
                                             TransmissionFormat::Fast};

inline AcornCassetteConfiguration ConfigurationOf(TapeInformation_ns::TapeInformation const& tape,
                                                  HostInterface_ns::HostInterface& host,
                                                  TapeInformation_ns::PulseIterRange const& range,
                                                  KCSVariant const& variant, Framing framing = Framing::Exact) {
  return {tape, host, range, variant.computer, variant.parity, variant.stopBit, variant.format, framing};
}

}  // namespace SpecificComputers_ns
