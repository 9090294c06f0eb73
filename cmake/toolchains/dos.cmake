# The DOS toolchain: what every DOS build shares: GNU g++ and ld in freestanding mode, no run-time
# library, and the DOS platform. The machine flags (-m16 or -m32) belong to
# each target's library, so one build tree builds every DOS target.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_EXECUTABLE_SUFFIX .elf)

# Nothing links without the start-up and the linker script, so the compiler
# check builds a library only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Every function and object in a section of its own, and the linker keeps
# only what is reached from the start-up (and what the linker scripts KEEP:
# the start-up's own section, the constructor and destructor tables): the
# target libraries are linked whole, and a .COM program has one 64 KB segment.
set(CMAKE_CXX_FLAGS_INIT
    "-ffreestanding -fno-exceptions -fno-rtti -fno-pic -fno-pie -fno-asynchronous-unwind-tables -fno-stack-protector -fno-threadsafe-statics -fno-use-cxa-atexit -mno-sse -mfpmath=387 -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -static -no-pie -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,--gc-sections")

set(GFX13_PLATFORM dos CACHE STRING "The platform gfx13 is built for" FORCE)

# The target libraries are linked whole (the platform and the start-up's
# helpers come along without a call); the Generic system does not know how.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
