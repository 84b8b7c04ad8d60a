// The window's one binding of the engine, made as every host makes it, with
// its failures shown the window's way.
#pragma once

#include "engine_library.h"

namespace EngineBinding_ns {

// The one binding of the process, made on the first call (later calls load
// nothing and return the same table). Any failure is shown with a full stop
// added and ends the process with exit code 0.
EntryPoints const& TheEngineImports(char const* libraryFileName = EngineFileName);

}  // namespace EngineBinding_ns
