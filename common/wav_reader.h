// Reads a RIFF WAV file as a stream of mono samples in -1 .. 1: what the
// converter `csw` reads, and what the engine checks a recording against
// before it starts `csw` on it.
//
// RIFF layout read (little endian):
//   0   "RIFF", u32 length, "WAVE"
//   12  chunks: 4-byte id, u32 length n, n bytes, a pad byte when n is odd
// "fmt " chunk:
//   0   u16 format tag: 1 PCM, 3 IEEE float, 0xFFFE extensible
//   2   u16 channels (1 or 2)
//   4   u32 samples per second
//   8   u32 bytes per second (not used)
//   12  u16 block alignment: bytes of one frame, all channels
//   14  u16 bits per sample: the container size
//   16  u16 extension size            } extensible only: the real format
//   24  16-byte sub-format GUID       } is the GUID's first two bytes
// "data" chunk: the frames. Other chunks are passed over.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace WavReading_ns {

enum class SampleEncoding { UnsignedByte, Signed16, Signed24, Signed32, Float32 };

struct WavFormat {
  std::uint32_t samplingRate = 0;
  int channels = 0;
  SampleEncoding encoding = SampleEncoding::Signed16;
  int bytesPerFrame = 0;
  std::uint64_t frames = 0;
};

class WavReader {
 public:
  // Opens and checks the file; throws std::runtime_error with a readable
  // reason when it cannot be converted.
  explicit WavReader(std::string const& path);
  ~WavReader();
  WavReader(WavReader const&) = delete;
  WavReader& operator=(WavReader const&) = delete;

  WavFormat const& Format() const { return format; }

  // Fills the start of `out` with the next frames, each the mean of its
  // channels; returns how many (0 at the end of the data).
  std::size_t Read(std::span<float> out);
  // Goes to `frame` (at most the end): the next Read starts there.
  void Seek(std::uint64_t frame);

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file;
  std::string path;
  WavFormat format;
  std::uint64_t dataStart = 0;  // in the file
  std::uint64_t framesLeft = 0;
  std::unique_ptr<unsigned char[]> rawBuffer;
  std::size_t rawBufferFrames = 0;
};

}  // namespace WavReading_ns
