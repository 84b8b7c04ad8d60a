#include "streams/z_stream.h"

#include <stdexcept>

#include "streams/stream_convenience.h"

namespace StreamConvenience_ns {

namespace {
[[noreturn]] void NotInitialisingNR() { throw std::runtime_error("Zstream not initialising"); }
[[noreturn]] void DecompressingErrorNR() { throw std::runtime_error("Decompressing Z Stream error"); }
}  // namespace

ZStream::ZStream() noexcept = default;

ZStream::~ZStream() { End(); }

void ZStream::End() noexcept {
  if (initialised) inflateEnd(&stream);
  initialised = false;
}

void ZStream::Initialise() {
  End();
  stream = z_stream{};
  stream.next_in = inputBuffer.data();
  stream.avail_in = 0;
  stream.next_out = outputBuffer.data();
  stream.avail_out = BufferSize;
  if (inflateInit(&stream) != Z_OK) NotInitialisingNR();
  initialised = true;
}

// Reads the next piece of compressed data; false when the file has no more.
bool ZStream::ReadInput(std::istream& input) {
  input.read(reinterpret_cast<char*>(inputBuffer.data()), BufferSize);
  auto const count = input.gcount();
  if (input.bad()) StreamConvenience_ns::Private_ns::ReadErrorNR();
  if (count <= 0) return false;
  stream.next_in = inputBuffer.data();
  stream.avail_in = static_cast<uInt>(count);
  return true;
}

bool ZStream::LoadBuffer(std::istream& input) {
  if (!initialised) NotInitialisingNR();
  // A fill must bring new bytes: inflating a piece of input that holds only
  // the end of the stream (or part of a block header) gives none, so go on
  // reading until bytes come out or the data ends.
  for (;;) {
    bool const inputLeft = stream.avail_in > 0 || ReadInput(input);
    stream.next_out = outputBuffer.data();
    stream.avail_out = BufferSize;
    int const result = inflate(&stream, Z_SYNC_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END && !(result == Z_BUF_ERROR && !inputLeft)) DecompressingErrorNR();
    if (stream.avail_out < BufferSize) {
      readPosition = outputBuffer.data();
      return false;
    }
    if (result == Z_STREAM_END || !inputLeft) {
      readPosition = nullptr;
      return true;
    }
  }
}

void ZStream::ResetReadingState() noexcept {
  inputBuffer.fill(0);
  outputBuffer.fill(0);
  readPosition = nullptr;
}

void ZStream::CopyBuffersAndClearOldBuffers(ZStream& other) noexcept {
  inputBuffer = other.inputBuffer;
  outputBuffer = other.outputBuffer;
  other.inputBuffer.fill(0);
  other.outputBuffer.fill(0);
}

}  // namespace StreamConvenience_ns
