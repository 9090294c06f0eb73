# The C library a client program has on both platforms (platform/libc/): its
# sources, shared by every target and both platforms (on DOS an archive of
# their own, add_target.cmake), and what each platform adds to its platform
# sources. Included by targets/CMakeLists.txt.
set(GFX13_C_LIBRARY_SOURCES
  platform/calendar_clock.cpp
  platform/libc/ctype.cpp
  platform/libc/dos_files.cpp
  platform/libc/environment.cpp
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
set(GFX13_C_LIBRARY_HOST_SOURCES platform/host/bios_ticks.cpp platform/host/dos_buffer.cpp platform/host/c_library_end.cpp
    platform/host/program_memory.cpp)
# DOS: nothing beyond the shared sources in the C library's archive; what the
# start-up tells getenv, in the platform's.
set(GFX13_C_LIBRARY_DOS_CALLS)
set(GFX13_C_LIBRARY_DOS_SOURCES platform/dos/program_memory.cpp)
