#include "pulse_input.h"

#include <algorithm>
#include <stdexcept>

namespace FuzzSupport_ns {

namespace {

constexpr std::size_t HeaderSize = 5;
constexpr std::int64_t LongestPulse = 65536;

std::uint16_t LittleEndian16(std::uint8_t const* bytes) noexcept {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

void AppendLittleEndian16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

}  // namespace

std::vector<std::uint32_t> const& PulseInputRates() {
  // The recording rates a user meets, and a rate high enough that every
  // wave of a machine is thousands of samples long.
  static std::vector<std::uint32_t> const rates{44100, 48000, 22050, 96000, 11025, 8000, 1000000};
  return rates;
}

PulseInput ReadPulseInput(std::uint8_t const* data, std::size_t size) {
  PulseInput input;
  input.samplingRate = PulseInputRates()[size == 0 ? 0 : data[0] % PulseInputRates().size()];
  if (size < HeaderSize) return input;
  input.rangeStart = LittleEndian16(data + 1);
  input.rangeEnd = LittleEndian16(data + 3);
  for (std::size_t at = HeaderSize; at + 1 < size; at += 2) {
    std::uint16_t const length = LittleEndian16(data + at);
    input.pulses.push_back(length == 0 ? LongestPulse : length);
  }
  return input;
}

std::vector<std::uint8_t> MakePulseInput(PulseInput const& input) {
  auto const& rates = PulseInputRates();
  auto const rate = std::find(rates.begin(), rates.end(), input.samplingRate);
  if (rate == rates.end()) throw std::invalid_argument("No pulse input at this sampling rate");
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(rate - rates.begin())};
  AppendLittleEndian16(bytes, input.rangeStart);
  AppendLittleEndian16(bytes, input.rangeEnd);
  for (std::int64_t const pulse : input.pulses) {
    AppendLittleEndian16(bytes,
                         static_cast<std::uint32_t>(std::clamp<std::int64_t>(pulse, 1, LongestPulse) % LongestPulse));
  }
  return bytes;
}

}  // namespace FuzzSupport_ns
