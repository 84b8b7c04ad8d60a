/*
 * taprocore_version.h - the version of the engine interface, and of the
 * whole product: CMake reads the project version from these two lines, the
 * engine answers them, and the window requires them.
 */
#ifndef TAPROCORE_VERSION_H
#define TAPROCORE_VERSION_H

#define TAPROCORE_MAJOR_VERSION 44
#define TAPROCORE_MINOR_VERSION 0

#endif /* TAPROCORE_VERSION_H */
