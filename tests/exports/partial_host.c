/* A host program in plain C. Built in variants that lack one callback, to
 * see the engine end the process when it binds; it also keeps the public
 * header valid C. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "taprocore.h"

#ifndef OMIT_UIEnterValueInChart
const char* UIEnterValueInChart(int64_t pulseLength) {
  (void)pulseLength;
  return NULL;
}
#endif
const char* UIEnterValueOnMeanValuesChart(int64_t wavelength, int32_t count, WaveCategory category) {
  (void)wavelength;
  (void)count;
  (void)category;
  return NULL;
}
void UIFinishWithUsingPointColours(void) {}
int32_t UIPointColour(int64_t point) {
  (void)point;
  return 0;
}
void UISetColourSequenceToPoints(int64_t firstPoint, const ColourRunsView* runs) {
  (void)firstPoint;
  (void)runs;
}
void UISetColourToPoints(const PulseRange* range, int32_t colour) {
  (void)range;
  (void)colour;
}
const char* UISetNewFileInfo(const char* const* texts, bool obsolete) {
  (void)texts;
  (void)obsolete;
  return NULL;
}
void UIStartDataLoading(void) {}
void UIStartLoadingPointColours(void) {}
void UIStartSavingPointColours(void) {}
#ifndef OMIT_UIStepProgressBar
void UIStepProgressBar(void) {}
#endif
#ifdef HAS_UIShowMessage
void UIShowMessage(const char* text) {
  printf("UIShowMessage: %s\n", text);
  fflush(stdout);
}
#endif

int main(void) {
  void* engine = dlopen(TAPROCORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (engine == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 3;
  }
  /* ISO C has no cast from an object pointer to a function pointer; POSIX
   * guarantees the two have the same representation, so copy the bytes. */
  void* symbol = dlsym(engine, "SetExeHandle");
  const char* (*setExeHandle)(void*);
  memcpy(&setExeHandle, &symbol, sizeof setExeHandle);
  const char* result = setExeHandle(dlopen(NULL, RTLD_NOW));
  printf("SetExeHandle returned %s\n", result == NULL ? "null" : result);
  return 2;
}
