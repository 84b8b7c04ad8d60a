/* A stand-in engine for the binding tests: every export the window binds,
 * doing nothing, with one fault chosen at build time. */
#include <stddef.h>
#include <stdint.h>

#include "taprocore_exports.h"
#include "taprocore_version.h"

#ifdef WRONG_MINOR_VERSION
#define FAKE_MINOR_VERSION (TAPROCORE_MINOR_VERSION + 1)
#else
#define FAKE_MINOR_VERSION TAPROCORE_MINOR_VERSION
#endif

uint8_t MajorVersion(void) { return TAPROCORE_MAJOR_VERSION; }
uint8_t MinorVersion(void) { return FAKE_MINOR_VERSION; }

const char* SetExeHandle(void* host) {
  (void)host;
#ifdef SET_EXE_HANDLE_REFUSAL
  return SET_EXE_HANDLE_REFUSAL;
#else
  return NULL;
#endif
}

#define FAKE_ENTRY_POINT(ReturnType, name, ...) \
  void name(void);                              \
  void name(void) {}

#ifdef OMIT_LAST_ENTRY_POINT
/* The last entry point is exported under another name, so it is missing. */
#define TimeQuerierFindPointAtSample TimeQuerierFindPointAtSample_omitted
#endif
/* Without entry points, only the binding exports are there (an engine older
 * than the window): the first entry point resolved is the one reported. */
#ifndef WITHOUT_ENTRY_POINTS
TAPROCORE_FOR_EACH_ENTRY_POINT(FAKE_ENTRY_POINT)
#endif
