# The C library a client program has on both platforms (platform/libc/): its
# sources, shared by every target and both platforms (on DOS an archive of
# their own, add_target.cmake), and what each platform adds to its platform
# sources. Included by targets/CMakeLists.txt.
set(GFX13_C_LIBRARY_SOURCES
  platform/calendar_clock.cpp
  platform/libc/ctype.cpp
  platform/libc/dos_files.cpp
  platform/libc/errors.cpp
  platform/libc/math.cpp
  platform/libc/stdio_files.cpp
  platform/libc/stdio_print.cpp
  platform/libc/stdio_scan.cpp
  platform/libc/stdlib_numbers.cpp
  platform/libc/stdlib_sort.cpp
  platform/libc/stream.cpp
  platform/libc/strtod.cpp
  platform/libc/time.cpp
)
set(GFX13_C_LIBRARY_HOST_SOURCES platform/host/bios_ticks.cpp platform/host/dos_buffer.cpp platform/host/c_library_end.cpp)
# DOS: getenv, in the C library's archive; what the start-up tells it, in the
# platform's.
set(GFX13_C_LIBRARY_DOS_CALLS platform/dos/environment.cpp)
set(GFX13_C_LIBRARY_DOS_SOURCES platform/dos/program_memory.cpp)
