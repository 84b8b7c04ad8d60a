// Standard streams over gzip files (RFC 1952) through zlib's gz functions:
// igzstream reads, ogzstream writes ("wb", zlib's default level).
#pragma once

#include <array>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include <zlib.h>

namespace GZStream_ns {

namespace Private_ns {

constexpr std::ios_base::openmode DefaultInputFlags() noexcept { return std::ios_base::in | std::ios_base::binary; }
constexpr std::ios_base::openmode DefaultOutputFlags() noexcept { return std::ios_base::out | std::ios_base::binary; }

template <class CharT>
class GZStreamBuf : public std::basic_streambuf<CharT> {
 public:
  using traits_type = typename std::basic_streambuf<CharT>::traits_type;
  using int_type = typename traits_type::int_type;

  GZStreamBuf() noexcept = default;
  ~GZStreamBuf() override { close(); }
  GZStreamBuf(GZStreamBuf const&) = delete;
  GZStreamBuf& operator=(GZStreamBuf const&) = delete;

  // Null when already open or when zlib cannot open the file. Raises
  // std::invalid_argument for a mode that has both in and out.
  GZStreamBuf* open(std::string const& name, std::ios_base::openmode mode);
  // The same on a file already open, which the buffer then owns and closes
  // (also when the opening fails).
  GZStreamBuf* open(int descriptor, std::ios_base::openmode mode);
  // Null when it was not open or zlib reported an error while closing.
  GZStreamBuf* close() noexcept;
  bool is_open() const noexcept { return opened; }

 protected:
  int_type underflow() override;
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  bool WritePending() noexcept;
  GZStreamBuf* Opened(gzFile zlibFile, std::ios_base::openmode mode);

  static constexpr int BufferSize = 343;
  gzFile file = nullptr;
  std::array<CharT, BufferSize> buffer{};
  bool opened = false;
  std::ios_base::openmode mode{};
};

// Owns the buffer; the virtual base of both streams.
class GZStreamBase : public virtual std::ios {
 public:
  GZStreamBase() { init(&buffer); }
  void open(std::string const& name, std::ios_base::openmode mode);
  void open(std::u16string const& name, std::ios_base::openmode mode);
  void open(int descriptor, std::ios_base::openmode mode);
  // Sets badbit when zlib reported an error while closing.
  void close();
  bool is_open() const noexcept { return buffer.is_open(); }
  void SetBadFlag() { setstate(std::ios_base::badbit); }
  GZStreamBuf<char>* PtrToBuffer() noexcept { return &buffer; }

 private:
  GZStreamBuf<char> buffer;
};

}  // namespace Private_ns

namespace Private_ns {

// A standard stream over the base's buffer. It opens in its body: the
// istream and ostream constructors reset the state, which would lose the
// badbit of a failed opening.
template <class StandardStream, std::ios_base::openmode DefaultFlags>
class GZStream : public GZStreamBase, public StandardStream {
 public:
  GZStream() : StandardStream(PtrToBuffer()) {}
  explicit GZStream(std::string const& name, std::ios_base::openmode mode = DefaultFlags)
      : StandardStream(PtrToBuffer()) {
    open(name, mode);
  }
  explicit GZStream(std::u16string const& name, std::ios_base::openmode mode = DefaultFlags)
      : StandardStream(PtrToBuffer()) {
    open(name, mode);
  }
  void open(std::string const& name, std::ios_base::openmode mode = DefaultFlags) { GZStreamBase::open(name, mode); }
  void open(std::u16string const& name, std::ios_base::openmode mode = DefaultFlags) { GZStreamBase::open(name, mode); }
  void open(int descriptor, std::ios_base::openmode mode = DefaultFlags) { GZStreamBase::open(descriptor, mode); }
};

}  // namespace Private_ns

using igzstream = Private_ns::GZStream<std::istream, Private_ns::DefaultInputFlags()>;
using ogzstream = Private_ns::GZStream<std::ostream, Private_ns::DefaultOutputFlags()>;

}  // namespace GZStream_ns
