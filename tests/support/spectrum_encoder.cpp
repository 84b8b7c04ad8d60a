// Single wave encoding at the Spectrum ROM's timings.
#include "family_encoders.h"

namespace FamilyEncoders_ns {

namespace {

int PilotPulses(Bytes const& data, SpectrumBlockOptions const& options) {
  if (options.pilotPulses >= 0) return options.pilotPulses;
  bool const isHeader = !data.empty() && data.front() < 0x80;
  return isHeader ? options.timings.pilotPulsesHeader : options.timings.pilotPulsesData;
}

void AddByte(PulseWriter& writer, std::uint8_t byte, SingleWaveTimings const& timings, BitOrder order) {
  for (int i = 0; i < 8; ++i) {
    int const bit = order == BitOrder::MostSignificantFirst ? 7 - i : i;
    double const pulse = (byte >> bit) & 1 ? timings.onePulse : timings.zeroPulse;
    writer.Add(pulse);
    writer.Add(pulse);
  }
}

}  // namespace

EncodedTape EncodeSpectrumBlock(Bytes const& data, double samplingRate, SpectrumBlockOptions options) {
  SingleWaveTimings const& timings = options.timings;
  PulseWriter writer(samplingRate / timings.clockHz, options.jitter);
  EncodedTape tape;

  tape.pilot.start = writer.Position();
  for (int i = PilotPulses(data, options); i > 0; --i) writer.Add(timings.pilotPulse);
  tape.pilot.end = tape.sync.start = writer.Position();
  writer.Add(timings.sync1);
  writer.Add(timings.sync2);
  tape.sync.end = tape.data.start = writer.Position();
  for (std::uint8_t byte : data) AddByte(writer, byte, timings, options.bitOrder);
  tape.data.end = tape.pause.start = writer.Position();
  if (options.pauseMilliseconds > 0.0) writer.Add(options.pauseMilliseconds / 1000.0 * timings.clockHz);
  tape.pause.end = writer.Position();

  tape.pulses = writer.Take();
  return tape;
}

EncodedTape EncodeLeastSignificantFirstBlock(Bytes const& data, double samplingRate, SpectrumBlockOptions options) {
  options.bitOrder = BitOrder::LeastSignificantFirst;
  return EncodeSpectrumBlock(data, samplingRate, options);
}

}  // namespace FamilyEncoders_ns
