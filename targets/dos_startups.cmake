# The start-ups a DOS program gets, each an object library with its linker
# script: the targets name theirs in targets.cmake (DOS_STARTUP).
get_property(default_optimisation GLOBAL PROPERTY GFX13_DEFAULT_OPTIMISATION)

# The start-up of a real-mode program: 8086 code up to the processor check.
# Large and small check for and initialise the floating-point unit; the
# integer-only programs leave it alone and hold no x87 instruction.
set(GFX13_DOS_REAL_MODE_STARTUP platform/dos/startup_real_mode.cpp platform/dos/cpu_probe.cpp
    platform/dos/cpu_check.cpp platform/dos/real_mode_exceptions.cpp)
function(gfx13_real_mode_startup name)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE startup_sources)
  add_library(${name} OBJECT ${startup_sources})
  target_compile_definitions(${name} PRIVATE GFX13_PLATFORM_DOS)
  target_compile_options(${name} PRIVATE ${GFX13_DOS_COMPILE_FLAGS} ${GFX13_DOS_CXX_FLAGS} ${GFX13_DOS_REAL_MODE_FLAGS}
                         ${default_optimisation})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY GFX13_LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/platform/dos/com.ld)
endfunction()
gfx13_real_mode_startup(gfx13_dos_startup_real_mode ${GFX13_DOS_REAL_MODE_STARTUP}
                        platform/dos/fpu_probe.cpp platform/dos/fpu_check.cpp)
gfx13_real_mode_startup(gfx13_dos_startup_real_mode_integer ${GFX13_DOS_REAL_MODE_STARTUP} platform/dos/fpu_unused.cpp)

# The start-up of a pm32 program, which the DPMI host's stub carries in the
# same file (cmake/gfx13_dpmi_host.cmake).
add_library(gfx13_dos_startup_pm32 OBJECT ${PROJECT_SOURCE_DIR}/platform/dos/pm32/startup.cpp)
target_compile_definitions(gfx13_dos_startup_pm32 PRIVATE GFX13_PLATFORM_DOS GFX13_TARGET_PM32)
target_compile_options(gfx13_dos_startup_pm32 PRIVATE ${GFX13_DOS_COMPILE_FLAGS} ${GFX13_DOS_CXX_FLAGS} ${GFX13_DOS_PM32_FLAGS}
                       ${default_optimisation})
target_include_directories(gfx13_dos_startup_pm32 PRIVATE ${PROJECT_SOURCE_DIR})
set_property(TARGET gfx13_dos_startup_pm32 PROPERTY GFX13_LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/platform/dos/dpmi_host/client.ld)
set_property(TARGET gfx13_dos_startup_pm32 PROPERTY GFX13_DPMI_HOST ${PROJECT_SOURCE_DIR}/platform/dos/dpmi_host/host.asm)

# The compiler must not turn the memory routines' loops into calls of themselves.
set_source_files_properties(${PROJECT_SOURCE_DIR}/platform/dos/memory_routines.cpp
  ${PROJECT_SOURCE_DIR}/platform/dos/runtime/string_functions.cpp
  PROPERTIES COMPILE_OPTIONS -fno-tree-loop-distribute-patterns)
