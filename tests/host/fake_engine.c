/* A stand-in engine for the binding tests: every export the window binds,
 * doing nothing, with one fault chosen at build time. */
#include <stddef.h>
#include <stdint.h>

#include "engine_binding/entry_points.h"

#ifndef FAKE_MINOR_VERSION
#define FAKE_MINOR_VERSION 0
#endif

uint8_t MajorVersion(void) { return 44; }
uint8_t MinorVersion(void) { return FAKE_MINOR_VERSION; }

const char* SetExeHandle(void* host) {
  (void)host;
#ifdef SET_EXE_HANDLE_REFUSAL
  return SET_EXE_HANDLE_REFUSAL;
#else
  return NULL;
#endif
}

#define FAKE_ENTRY_POINT(name) \
  void name(void);             \
  void name(void) {}

#ifdef OMIT_LAST_ENTRY_POINT
/* The last entry point is exported under another name, so it is missing. */
#define TimeQuerierFindPointAtSample TimeQuerierFindPointAtSample_omitted
#endif
TAPROLUX_FOR_EACH_ENTRY_POINT(FAKE_ENTRY_POINT)
