#include "streams/gz_stream.h"

#include <unistd.h>

#include <stdexcept>

#include "streams/utf8.h"

namespace GZStream_ns::Private_ns {

namespace {

// zlib's mode for the stream's; both directions at once is refused.
char const* ZlibMode(std::ios_base::openmode openMode) {
  bool const reading = (openMode & std::ios_base::in) != 0;
  if (reading && (openMode & std::ios_base::out) != 0) {
    throw std::invalid_argument("igzstream and ogzstream cannot be opened for input and output");
  }
  return reading ? "rb" : "wb";
}

}  // namespace

template <class CharT>
GZStreamBuf<CharT>* GZStreamBuf<CharT>::open(std::string const& name, std::ios_base::openmode openMode) {
  if (opened) return nullptr;
  return Opened(gzopen(name.c_str(), ZlibMode(openMode)), openMode);
}

template <class CharT>
GZStreamBuf<CharT>* GZStreamBuf<CharT>::open(int descriptor, std::ios_base::openmode openMode) {
  gzFile zlibFile = nullptr;
  try {
    if (!opened) zlibFile = gzdopen(descriptor, ZlibMode(openMode));
  } catch (...) {
    ::close(descriptor);
    throw;
  }
  if (zlibFile == nullptr) ::close(descriptor);
  return Opened(zlibFile, openMode);
}

template <class CharT>
GZStreamBuf<CharT>* GZStreamBuf<CharT>::Opened(gzFile zlibFile, std::ios_base::openmode openMode) {
  if (zlibFile == nullptr) return nullptr;
  file = zlibFile;
  opened = true;
  mode = openMode;
  this->setg(buffer.data(), buffer.data(), buffer.data());
  this->setp(buffer.data(), buffer.data() + buffer.size());
  return this;
}

template <class CharT>
GZStreamBuf<CharT>* GZStreamBuf<CharT>::close() noexcept {
  if (!opened) return nullptr;
  bool const written = (mode & std::ios_base::out) == 0 || WritePending();
  bool const closed = gzclose(file) == Z_OK;
  file = nullptr;
  opened = false;
  mode = {};
  buffer.fill(CharT{});
  this->setg(nullptr, nullptr, nullptr);
  this->setp(nullptr, nullptr);
  return written && closed ? this : nullptr;
}

template <class CharT>
typename GZStreamBuf<CharT>::int_type GZStreamBuf<CharT>::underflow() {
  if (this->gptr() < this->egptr()) return traits_type::to_int_type(*this->gptr());
  if (!opened || (mode & std::ios_base::in) == 0) return traits_type::eof();
  int const read = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size() * sizeof(CharT)));
  // A damaged or cut stream is an error, not an end (zlib reports a cut one
  // only after handing over what it could inflate): the stream that calls
  // here turns the exception into badbit.
  int error = Z_OK;
  if (read <= 0) gzerror(file, &error);
  if (read < 0 || error != Z_OK) throw std::ios_base::failure("gzip stream reading error");
  if (read == 0) return traits_type::eof();
  this->setg(buffer.data(), buffer.data(), buffer.data() + read / static_cast<int>(sizeof(CharT)));
  return traits_type::to_int_type(*this->gptr());
}

template <class CharT>
typename GZStreamBuf<CharT>::int_type GZStreamBuf<CharT>::overflow(int_type character) {
  if (!opened || (mode & std::ios_base::out) == 0) return traits_type::eof();
  if (!WritePending()) return traits_type::eof();
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  *this->pptr() = traits_type::to_char_type(character);
  this->pbump(1);
  return character;
}

template <class CharT>
int GZStreamBuf<CharT>::sync() {
  if (!opened || (mode & std::ios_base::out) == 0) return 0;
  return WritePending() ? 0 : -1;
}

template <class CharT>
bool GZStreamBuf<CharT>::WritePending() noexcept {
  auto const pending = static_cast<unsigned>(static_cast<std::size_t>(this->pptr() - this->pbase()) * sizeof(CharT));
  bool const written = pending == 0 || gzwrite(file, this->pbase(), pending) == static_cast<int>(pending);
  this->setp(buffer.data(), buffer.data() + buffer.size());
  return written;
}

template class GZStreamBuf<char>;

void GZStreamBase::open(std::string const& name, std::ios_base::openmode mode) {
  if (buffer.open(name, mode) == nullptr) {
    SetBadFlag();
  } else {
    clear();
  }
}

void GZStreamBase::open(std::u16string const& name, std::ios_base::openmode mode) { open(utf8::narrow(name), mode); }

void GZStreamBase::open(int descriptor, std::ios_base::openmode mode) {
  if (buffer.open(descriptor, mode) == nullptr) {
    SetBadFlag();
  } else {
    clear();
  }
}

void GZStreamBase::close() {
  if (buffer.is_open() && buffer.close() == nullptr) SetBadFlag();
}

}  // namespace GZStream_ns::Private_ns
