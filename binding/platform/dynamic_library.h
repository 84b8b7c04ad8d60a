// The hosts' use of the dynamic loader: loading the engine by file name,
// finding its exports, and naming this program to it.
#pragma once

namespace HostPlatform_ns {

// dlopen by file name (a bare name is searched beside the program through
// its RUNPATH); null when the library cannot be loaded.
void* LoadLibrary(char const* fileName) noexcept;
void* FindSymbol(void* library, char const* name) noexcept;
// True when the library was unloaded.
bool UnloadLibrary(void* library) noexcept;
// The handle of this program itself, whose exports the engine resolves.
void* ProgramHandle() noexcept;

}  // namespace HostPlatform_ns
