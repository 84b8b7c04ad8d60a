#include "exports/main_program_proxy.h"

#include <cstring>

#include "exports/engine_objects.h"
#include "exports/imports_handler.h"

namespace ExportsFromMP_ns::Private_ns {

MainProgramProxy::MainProgramProxy() noexcept : messages{{}, "A non-C++ standard library exception"} {}

const char* MainProgramProxy::StoreAndReturnExceptionMessage(std::exception const& failure) noexcept {
  char const* text = failure.what();
  std::size_t const length = ::strnlen(text, MessageBufferSize - 1);
  std::memcpy(messages.buffer, text, length);
  messages.buffer[length] = '\0';
  return messages.buffer;
}

const char* MainProgramProxy::NonStandardLibraryException() const noexcept { return messages.nonStandard; }

const char* MainProgramProxy::SetExeHandle(void* hostHandle) noexcept {
  // Building the engine objects first keeps their order: the callback table,
  // then the tape information and what is built on it.
  AccessEngineObjects().importsHandlerForMP.LoadDLLs(hostHandle);
  return nullptr;
}

std::uint8_t MainProgramProxy::MajorVersion() const noexcept { return TAPROCORE_MAJOR_VERSION; }
std::uint8_t MainProgramProxy::MinorVersion() const noexcept { return TAPROCORE_MINOR_VERSION; }

MainProgramProxy& AccessMainProgramProxy() noexcept {
  static MainProgramProxy proxy;
  return proxy;
}

}  // namespace ExportsFromMP_ns::Private_ns
