// Inflates the zlib-compressed pulse data of a CSW file a fill at a time:
// at most 2048 compressed and 2048 inflated bytes are held, and the consumer
// takes the inflated bytes one by one.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <istream>

namespace StreamConvenience_ns {

class ZStream {
 public:
  static constexpr std::size_t BufferSize = 2048;

  ZStream() noexcept;
  ~ZStream();
  ZStream(ZStream const&) = delete;
  ZStream& operator=(ZStream const&) = delete;

  // Starts a fresh inflation (zlib header expected).
  void Initialise();
  // Refills the output buffer; true when the compressed data has ended.
  bool LoadBuffer(std::istream& input);
  // The byte at the read position; 0 when the data has ended.
  std::uint8_t Peek() const noexcept { return readPosition != nullptr ? *readPosition : 0; }
  // Takes the byte at the read position; refills when the last byte of the
  // fill was taken. True when the data has ended.
  bool Advance(std::istream& input) {
    ++readPosition;
    if (++stream.avail_out != BufferSize) return false;
    return LoadBuffer(input) || readPosition == nullptr;
  }

  void ResetReadingState() noexcept;
  void CopyBuffersAndClearOldBuffers(ZStream& other) noexcept;  // kept and unused

 private:
  bool ReadInput(std::istream& input);
  void End() noexcept;

  std::array<std::uint8_t, BufferSize> inputBuffer{};
  std::array<std::uint8_t, BufferSize> outputBuffer{};
  std::uint8_t const* readPosition = nullptr;
  z_stream stream{};
  bool initialised = false;
};

}  // namespace StreamConvenience_ns
