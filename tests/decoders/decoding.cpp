#include "decoding.h"

#include <algorithm>
#include <numeric>

#include "opened_tape.h"

namespace DecoderTests_ns {

namespace {

constexpr std::int32_t BitColours[8] = {0xFF0000, 0xFFFF00, 0x800000, 0x008080, 0x00FF00, 0xFF00FF, 0x800080, 0x0000FF};

std::int64_t Wave(Pulses const& pulses, std::int64_t point) {
  auto const at = static_cast<std::size_t>(point);
  return pulses[at] + pulses[at + 1];
}

// Collects bits at the positions the colours give; a byte is complete after
// eight bits.
class ByteAssembler {
 public:
  void Bit(std::int32_t colour, bool value) {
    int const position = BitNumberOf(colour);
    if (position < 0) {
      broken = true;
      return;
    }
    if (value) byte |= static_cast<std::uint8_t>(1u << position);
    if (++bits == 8) {
      bytes.push_back(byte);
      byte = 0;
      bits = 0;
    }
  }
  Bytes Result() const { return broken || bits != 0 ? Bytes{} : bytes; }

 private:
  Bytes bytes;
  std::uint8_t byte = 0;
  int bits = 0;
  bool broken = false;
};

// Calls visit(run, its first point) for each run.
template <class Visit>
void ForEachRun(Decoded const& decoded, Visit visit) {
  std::int64_t point = decoded.firstPoint;
  for (ColourAndLengthOfRun const& run : decoded.runs) {
    visit(run, point);
    point += run.quantity;
  }
}

}  // namespace

Decoded DecodeOpened(Decoder decoder, Segment range) {
  auto& host = TestHost_ns::Host();
  ::PulseRange const all{0, static_cast<std::int64_t>(host.colours.size())};
  TestHost_ns::TheEngine().PulseColourSetterColourPulsesCarrierTone(&all);
  host.colourSequenceCalls.clear();
  Decoded decoded;
  decoded.coloursBefore = host.colours;
  ::PulseRange const decodedRange{range.start, range.end};
  char const* message = (TestHost_ns::TheEngine().*decoder)(&decodedRange);
  if (message != nullptr) decoded.message = message;
  decoded.sequenceCalls = static_cast<int>(host.colourSequenceCalls.size());
  if (!host.colourSequenceCalls.empty()) {
    decoded.runs = host.colourSequenceCalls.back().runs;
    decoded.firstPoint = host.colourSequenceCalls.back().firstPoint;
  }
  decoded.coloursAfter = host.colours;
  return decoded;
}

Decoded Decode(Pulses const& pulses, std::uint32_t samplingRate, Decoder decoder, Segment range) {
  TapeGenerator_ns::TemporaryDirectory folder;
  TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", pulses, samplingRate);
  return DecodeOpened(decoder, range);
}

Decoded DecodeTAP(Bytes const& tapFile, Decoder decoder, Segment range) {
  TapeGenerator_ns::TemporaryDirectory folder;
  TestSupport_ns::OpenTapeFile(folder, "tape.tap", tapFile);
  return DecodeOpened(decoder, range);
}

long long QuantityOfPoints(std::vector<ColourAndLengthOfRun> const& runs) {
  return std::accumulate(runs.begin(), runs.end(), 0LL,
                         [](long long sum, ColourAndLengthOfRun const& run) { return sum + run.quantity; });
}

int BitNumberOf(std::int32_t colour) {
  auto const found = std::find(std::begin(BitColours), std::end(BitColours), colour);
  return found == std::end(BitColours) ? -1 : static_cast<int>(found - std::begin(BitColours));
}

// A wave longer than the middle of the shortest and longest is a 1.
Bytes ReadSingleWaveBytes(Decoded const& decoded, Pulses const& pulses) {
  std::int64_t shortest = INT64_MAX, longest = 0;
  ForEachRun(decoded, [&](ColourAndLengthOfRun const&, std::int64_t point) {
    shortest = std::min(shortest, Wave(pulses, point));
    longest = std::max(longest, Wave(pulses, point));
  });
  ByteAssembler assembler;
  ForEachRun(decoded, [&](ColourAndLengthOfRun const& run, std::int64_t point) {
    if (run.quantity != 2) return assembler.Bit(-1, false);
    assembler.Bit(run.colour, 2 * Wave(pulses, point) > shortest + longest);
  });
  return assembler.Result();
}

// A bit of t long waves is a 0, of 2t short waves a 1; the waves must agree.
Bytes ReadKCSBytes(Decoded const& decoded, Pulses const& pulses, int wavesPer0Bit) {
  ByteAssembler assembler;
  std::int64_t const startBitWave = decoded.runs.empty() ? 0 : Wave(pulses, decoded.firstPoint);
  ForEachRun(decoded, [&](ColourAndLengthOfRun const& run, std::int64_t point) {
    if (BitNumberOf(run.colour) < 0) return;
    bool const one = run.quantity == 4 * wavesPer0Bit;
    bool const wavesAgree =
        one ? 3 * Wave(pulses, point) < 2 * startBitWave : 3 * Wave(pulses, point) > 2 * startBitWave;
    assembler.Bit(wavesAgree ? run.colour : -1, one);
  });
  return assembler.Result();
}

// Medium then short is a 1, short then medium a 0.
Bytes ReadCommodoreBytes(Decoded const& decoded, Pulses const& pulses) {
  ByteAssembler assembler;
  ForEachRun(decoded, [&](ColourAndLengthOfRun const& run, std::int64_t point) {
    if (BitNumberOf(run.colour) < 0) return;
    assembler.Bit(run.quantity == 4 ? run.colour : -1, Wave(pulses, point) > Wave(pulses, point + 2));
  });
  return assembler.Result();
}

// Nine waves are a 1, four a 0.
Bytes ReadZX81Bytes(Decoded const& decoded) {
  ByteAssembler assembler;
  ForEachRun(decoded, [&](ColourAndLengthOfRun const& run, std::int64_t) {
    if (BitNumberOf(run.colour) < 0) return;
    assembler.Bit(run.quantity == 18 || run.quantity == 8 ? run.colour : -1, run.quantity == 18);
  });
  return assembler.Result();
}

// The two-level form: 17 pulses are a 1, 7 a 0, each followed by its gap
// pulse; the range's last bit may end a wave short (16 or 6 pulses).
Bytes ReadZX81TwoLevelBytes(Decoded const& decoded) {
  ByteAssembler assembler;
  auto const& runs = decoded.runs;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    bool const last = i + 1 == runs.size();
    bool const gapFollows = !last && runs[i + 1].colour == 0x00FFFF && runs[i + 1].quantity == 1;
    std::int64_t const pulses = runs[i].quantity + (last ? 1 : 0);
    bool const whole = (pulses == 17 || pulses == 7) && (gapFollows || last);
    assembler.Bit(whole ? runs[i].colour : -1, pulses == 17);
    if (gapFollows) ++i;
  }
  return assembler.Result();
}

}  // namespace DecoderTests_ns
