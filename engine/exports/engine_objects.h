// The engine's long-lived objects, created in this order on first use and
// kept until the library is unloaded.
#pragma once

#include "exports/imports_handler.h"
#include "output_file_creation/tzx_format/tzx_file_creator.h"
#include "tape_information/tape_information.h"

namespace ExportsFromMP_ns::Private_ns {

struct EngineObjects {
  EngineObjects();

  ImportsForMP_ns::ImportsHandlerForMP const& importsHandlerForMP;
  TapeInformation_ns::TapeInformation tapeInformation;
  OutputFileCreation_ns::TZXFormat_ns::TZXFileCreator tZXFileCreator{tapeInformation};
};

EngineObjects& AccessEngineObjects();

}  // namespace ExportsFromMP_ns::Private_ns
