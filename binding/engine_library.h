// A host's binding of the engine: the library is loaded by file name, its
// version must be exactly the one of taprocore.h, it is handed this
// program's handle so that it resolves the callbacks, and the entry points
// are resolved once, by name, in the order of the export list.
#pragma once

#include <memory>
#include <string>

#include "taprocore.h"

namespace EngineBinding_ns {

inline constexpr char const* EngineFileName = TAPROCORE_SONAME;

struct EntryPoints {
#define TAPROLUX_ENTRY_POINT_MEMBER(ReturnType, name, ...) decltype(&::name) name = nullptr;
  TAPROCORE_FOR_EACH_ENTRY_POINT(TAPROLUX_ENTRY_POINT_MEMBER)
#undef TAPROLUX_ENTRY_POINT_MEMBER
};

class EngineImports {
 public:
  explicit EngineImports(std::string libraryFileName);
  ~EngineImports();
  EngineImports(EngineImports const&) = delete;
  EngineImports& operator=(EngineImports const&) = delete;

  // Runs every binding step; a failure raises the standard exception with
  // its fixed text, leaving the library (if loaded) for the caller to unload
  // through Module().
  void Bind();
  EntryPoints const& Entries() const noexcept;
  std::string const& LibraryFileName() const noexcept;
  // The loaded library, null before loading or after ForgetModule().
  void* Module() const noexcept;
  void ForgetModule() noexcept;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
};

}  // namespace EngineBinding_ns
