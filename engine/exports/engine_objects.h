// The engine's long-lived objects, created in this order on first use and
// kept until the library is unloaded.
#pragma once

#include "exports/imports_handler.h"
#include "tape_information/tape_information.h"

namespace ExportsFromMP_ns::Private_ns {

struct EngineObjects {
  EngineObjects();

  ImportsForMP_ns::ImportsHandlerForMP const& importsHandlerForMP;
  TapeInformation_ns::TapeInformation tapeInformation;
};

EngineObjects& AccessEngineObjects();

}  // namespace ExportsFromMP_ns::Private_ns
