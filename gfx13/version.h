/* The version of gfx13 a program is built with. The three numbers are the
 * one place the version is written: the build reads them from here for the
 * package's version (and a find_package(gfx13 <version>) compares against
 * them), and CHANGELOG.md has a section for each. */
#ifndef GFX13_VERSION_H
#define GFX13_VERSION_H

#define GFX13_VERSION_MAJOR 0
#define GFX13_VERSION_MINOR 1
#define GFX13_VERSION_PATCH 0

#define GFX13_VERSION_TEXT_(major, minor, patch) #major "." #minor "." #patch
#define GFX13_VERSION_TEXT(major, minor, patch) GFX13_VERSION_TEXT_(major, minor, patch)
/* "major.minor.patch", e.g. for a program's title line. */
#define GFX13_VERSION GFX13_VERSION_TEXT(GFX13_VERSION_MAJOR, GFX13_VERSION_MINOR, GFX13_VERSION_PATCH)

#endif
