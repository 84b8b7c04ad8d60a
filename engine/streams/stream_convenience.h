// Typed little-endian reads and writes on standard streams, turning stream
// failures into the engine's fixed messages in one place.
#pragma once

#include <cstdint>
#include <ios>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace StreamConvenience_ns {

namespace Private_ns {

[[noreturn]] void ReadErrorNR();
[[noreturn]] void WriteErrorNR();

// Operations on an input stream it owns; the owner's end-of-file handler
// runs when a read meets the end of the file.
template <class Owner, class Stream>
class StreamInputConvenienceLayer {
 public:
  using EndOfFileHandler = void (Owner::*)() noexcept;

  StreamInputConvenienceLayer(Owner* owner, EndOfFileHandler handler) noexcept : owner(owner), handler(handler) {}

  Stream& AccessStream() noexcept { return stream; }
  Stream const& AccessStream() const noexcept { return stream; }

  // After a read: good passes; bad raises; end of file runs the handler and
  // passes; a failure alone raises.
  void CheckStateAfterRead() {
    if (stream.good()) return;
    if (stream.bad()) ReadErrorNR();
    if (stream.eof()) {
      if (owner != nullptr && handler != nullptr) (owner->*handler)();
      return;
    }
    ReadErrorNR();
  }

  std::uint8_t ReadU8AndCheckSuccess() { return static_cast<std::uint8_t>(ReadUnsigned(1)); }
  std::uint16_t ReadU16AndCheckSuccess() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
  std::uint32_t ReadU24AndCheckSuccess() { return static_cast<std::uint32_t>(ReadUnsigned(3)); }
  std::uint32_t ReadU32AndCheckSuccess() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }

  // Reads count bytes into bytes; what was not read stays as it was.
  void ReadBytesAndCheckSuccess(char* bytes, std::streamsize count) {
    stream.read(bytes, count);
    CheckStateAfterRead();
  }

 private:
  std::uint32_t ReadUnsigned(int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
      auto const byte = stream.get();
      if (byte != Stream::traits_type::eof()) value |= static_cast<std::uint32_t>(byte & 0xFF) << (8 * i);
    }
    CheckStateAfterRead();
    return value;
  }

  Stream stream;
  Owner* owner;
  EndOfFileHandler handler;
};

// Operations on an output stream held by reference.
template <class Stream>
class StreamOutputConvenienceLayer {
 public:
  explicit StreamOutputConvenienceLayer(Stream& stream) noexcept : stream(stream) {}

  void WriteU8(std::uint8_t byte) { stream.put(static_cast<typename Stream::char_type>(byte)); }
  void WriteU8AndCheckSuccess(std::uint8_t byte) {
    WriteU8(byte);
    CheckWrite();
  }
  void WriteArrayOfBytesAndCheckSuccess(std::uint8_t const* bytes, std::streamsize count) {
    if (count < 1) return;
    WriteArrayOfU8ToDifferentCharType(bytes, count);
    CheckWrite();
  }
  void WriteTextAndCheckSuccess(std::string const& text) {
    if (!text.empty())
      WriteArrayOfU8ToDifferentCharType(reinterpret_cast<std::uint8_t const*>(text.data()),
                                        static_cast<std::streamsize>(text.size()));
    CheckWrite();
  }
  void WriteArrayOfU8ToDifferentCharType(std::uint8_t const* bytes, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) stream.put(static_cast<typename Stream::char_type>(bytes[i]));
  }
  Stream& AccessStream() noexcept { return stream; }

 private:
  void CheckWrite() const {
    if (stream.fail()) WriteErrorNR();
  }
  Stream& stream;
};

// Writes the size bytes of a value, least significant first, then calls the
// error function (if any) when the write failed other than at end of file.
template <class CharT, int Size>
class OutputLittleEndian {
 public:
  using ErrorFunction = void (*)();
  explicit OutputLittleEndian(std::basic_ostream<CharT>& stream) noexcept : stream(stream), state(stream) {}
  OutputLittleEndian(std::basic_ostream<CharT>& stream, ErrorFunction error) noexcept
      : stream(stream), state(stream), error(error) {}

 protected:
  void Write(std::uint32_t value) {
    for (int i = 0; i < Size; ++i) stream.put(static_cast<CharT>(static_cast<std::uint8_t>(value >> (8 * i))));
    if (error != nullptr && state.fail() && !state.eof()) error();
  }

 private:
  std::basic_ostream<CharT>& stream;
  std::basic_ios<CharT>& state;
  ErrorFunction error = nullptr;
};

}  // namespace Private_ns

template <class Owner, class Stream, class Conversions>
class StreamInputConvenience : public Private_ns::StreamInputConvenienceLayer<Owner, Stream> {
 public:
  using Private_ns::StreamInputConvenienceLayer<Owner, Stream>::StreamInputConvenienceLayer;
};

template <class CharT>
struct OutputU16 : Private_ns::OutputLittleEndian<CharT, 2> {
  using Private_ns::OutputLittleEndian<CharT, 2>::OutputLittleEndian;
  void operator()(std::uint16_t value) { this->Write(value); }
};

template <class CharT>
struct OutputU32 : Private_ns::OutputLittleEndian<CharT, 4> {
  using Private_ns::OutputLittleEndian<CharT, 4>::OutputLittleEndian;
  void operator()(std::uint32_t value) { this->Write(value); }
};

template <class CharT>
struct OutputS32 : Private_ns::OutputLittleEndian<CharT, 4> {
  using Private_ns::OutputLittleEndian<CharT, 4>::OutputLittleEndian;
  void operator()(std::int32_t value) { this->Write(static_cast<std::uint32_t>(value)); }
};

}  // namespace StreamConvenience_ns
