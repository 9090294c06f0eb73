# The C library a client program has on both platforms (platform/libc/): its
# sources, shared by every target and both platforms, and what each platform
# adds. Included by targets/CMakeLists.txt.
set(GFX13_C_LIBRARY_SOURCES
  platform/libc/dos_files.cpp
  platform/libc/errors.cpp
  platform/libc/stdio_files.cpp
  platform/libc/stdio_print.cpp
  platform/libc/stream.cpp
)
set(GFX13_C_LIBRARY_HOST_SOURCES platform/host/dos_buffer.cpp platform/host/c_library_end.cpp)
set(GFX13_C_LIBRARY_DOS_SOURCES platform/dos/streams_at_exit.cpp)
