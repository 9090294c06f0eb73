# The DOS toolchain: what every DOS build shares: GNU g++ and ld in freestanding mode, no run-time
# library, and the DOS platform. The machine flags (-m16 or -m32) belong to
# each target's library, so one build tree builds every DOS target.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_EXECUTABLE_SUFFIX .elf)

# Nothing links without the start-up and the linker script, so the compiler
# check builds a library only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

include(${CMAKE_CURRENT_LIST_DIR}/dos_flags.cmake)
list(JOIN GFX13_DOS_COMPILE_FLAGS " " gfx13_dos_c_flags)
list(JOIN GFX13_DOS_CXX_FLAGS " " gfx13_dos_cxx_flags)
list(JOIN GFX13_DOS_LINK_FLAGS " " gfx13_dos_link_flags)
set(CMAKE_C_FLAGS_INIT "${gfx13_dos_c_flags}")
set(CMAKE_CXX_FLAGS_INIT "${gfx13_dos_c_flags} ${gfx13_dos_cxx_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${gfx13_dos_link_flags}")

set(GFX13_PLATFORM dos CACHE STRING "The platform gfx13 is built for" FORCE)

# The target libraries are linked whole (the platform and the start-up's
# helpers come along without a call); the Generic system does not know how.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
