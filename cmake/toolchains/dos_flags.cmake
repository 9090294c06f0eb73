# What every DOS program's code is compiled and linked with: freestanding, no
# run-time library, no position independence, no unwinding tables, no stack
# protector (no run-time to call on a smashed stack), x87 arithmetic only.
# Every function and object in a section of its own, and the linker keeps
# only what is reached from the start-up (and what the linker scripts KEEP:
# the start-up's own section, the constructor and destructor tables): a .COM
# program has one 64 KB segment.
#
# The toolchain files start the build's flags from these, and the target
# libraries (targets/add_target.cmake) carry them as usage requirements too,
# so that a client's own CMAKE_CXX_FLAGS or CMAKE_C_FLAGS, which replace the
# toolchain's, cannot drop them from the library or from the client's code.
set(GFX13_DOS_COMPILE_FLAGS -ffreestanding -fno-pic -fno-pie -fno-asynchronous-unwind-tables -fno-stack-protector
    -mno-sse -mfpmath=387 -ffunction-sections -fdata-sections)
# C++ alone: the DOS programs' language rules and their run-time's limits.
set(GFX13_DOS_CXX_FLAGS -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-use-cxa-atexit)
set(GFX13_DOS_LINK_FLAGS -nostdlib -static -no-pie -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,--gc-sections)
