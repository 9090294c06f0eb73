# gfx13_sources(<list> <source>...)
#
# A module names the sources it holds, relative to its own folder, in one of
# the lists the target libraries are made of (global property GFX13_<list>,
# absolute paths); gfx13_add_target() (targets/) compiles them once per
# target, under that target's options:
#   LIBRARY            every target's library (the library and the drivers)
#   STORE_PATH         the library's routines that reach the frame once per store
#   INTERRUPT_DRIVERS  the drivers written over the interrupt hooks
#   BITMAPS            bitmaps and the image codecs in memory
#   IMAGE_FILES        the image codecs over files (<stdio.h>)
#   PLATFORM_HOST      the platform on the host: plumbing into the emulated PC
#   PLATFORM_DOS       the platform on DOS
#   C_LIBRARY          the C library a client has, both platforms
#   C_LIBRARY_DOS      what a DOS program links of it only where it calls it
function(gfx13_sources list)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  set_property(GLOBAL APPEND PROPERTY GFX13_${list} ${sources})
endfunction()

# gfx13_sources_of(<variable> <list>): the list's sources.
function(gfx13_sources_of variable list)
  get_property(sources GLOBAL PROPERTY GFX13_${list})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
