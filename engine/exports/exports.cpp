// The engine's exports: one extern "C" function per entry of the export list,
// each forwarding its arguments to the proxy method of its own name. A record
// passed by pointer reaches the method by reference; everything else as is.
#include "exports/main_program_proxy.h"

namespace {

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;
using ExportsFromMP_ns::Private_ns::MainProgramProxy;

template <class Value>
Value Passed(Value value) noexcept {
  return value;
}

::PulseRange const& Passed(const ::PulseRange* range) noexcept { return *range; }

template <auto Method, class... Arguments>
decltype(auto) Forward(Arguments... arguments) noexcept {
  return (AccessMainProgramProxy().*Method)(Passed(arguments)...);
}

}  // namespace

extern "C" {

#define TAPROCORE_FORWARD_EXPORT(ReturnType, name, parameters, arguments, failure) \
  ReturnType name parameters failure { return Forward<&MainProgramProxy::name> arguments; }
TAPROCORE_FOR_EACH_EXPORT(TAPROCORE_FORWARD_EXPORT)
#undef TAPROCORE_FORWARD_EXPORT

}  // extern "C"
