#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace HostPlatform_ns {

void* LoadLibrary(char const* fileName) noexcept { return dlopen(fileName, RTLD_NOW | RTLD_LOCAL); }

void* FindSymbol(void* library, char const* name) noexcept { return dlsym(library, name); }

bool UnloadLibrary(void* library) noexcept { return dlclose(library) == 0; }

void* ProgramHandle() noexcept { return dlopen(nullptr, RTLD_NOW); }

}  // namespace HostPlatform_ns
