# gfx13_add_target(<key>
#   DEFINITION <macro>              the compile definition that selects the target in C++
#   ACCESS <source>...              the target's frame access
#   [LIBRARY_FLAGS <flag>...]       the library's and its programs' own options (not the platform's)
#   [HOST_PLUMBING <source>...]     host: the calls into the emulated PC, compiled apart
#   [HOST_PLATFORM <source>...]     host: platform code compiled with the library
#   [DOS_PLATFORM <source>...]      DOS: the target's platform code
#   [DOS_ON_DEMAND <source>...]     DOS: platform code a program gets only where it calls it
#   [DOS_MACHINE_FLAGS <flag>...]   DOS: the machine the target's code is compiled for
#   [DOS_LINK_FLAGS <flag>...]      DOS: and linked for
#   [DOS_STARTUP <object library>]  DOS: the start-up (and linker script) a program gets
#   [STORES_THROUGH_CALLS])         DOS: every frame store is a call (real mode)
#
# Makes gfx13::<key> for the platform being built, on top of the sources every
# target shares (GFX13_COMMON_SOURCES, GFX13_PLATFORM_SOURCES and the others
# the caller reads from the modules' lists, absolute), and records the key in
# the global GFX13_TARGET_KEYS. The paths given here are relative to the
# source tree. On DOS the library and the platform are linked
# whole; what a .COM program's 64 KB can do without unless it uses it (the
# drivers over the interrupt hooks, GFX13_ON_DEMAND_SOURCES, and the hooks
# themselves, DOS_ON_DEMAND) is linked as it is called.
function(gfx13_add_target key)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STORES_THROUGH_CALLS" "DEFINITION;DOS_STARTUP"
                        "ACCESS;LIBRARY_FLAGS;HOST_PLUMBING;HOST_PLATFORM;DOS_PLATFORM;DOS_ON_DEMAND;DOS_MACHINE_FLAGS;DOS_LINK_FLAGS")
  if(NOT arg_DEFINITION OR NOT arg_ACCESS)
    message(FATAL_ERROR "gfx13_add_target(${key}): DEFINITION and ACCESS are required")
  endif()
  get_property(default_optimisation GLOBAL PROPERTY GFX13_DEFAULT_OPTIMISATION)
  string(TOUPPER ${GFX13_PLATFORM} platform)
  set(definitions ${arg_DEFINITION} GFX13_PLATFORM_${platform})
  list(TRANSFORM arg_ACCESS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE access_sources)
  set(sources ${GFX13_COMMON_SOURCES})
  list(APPEND sources ${access_sources})
  set(bitmap_sources ${GFX13_BITMAP_SOURCES})
  set(image_file_sources ${GFX13_IMAGE_FILE_SOURCES})

  if(GFX13_PLATFORM STREQUAL "host")
    # The host plumbing that reaches the emulated PC is no part of the DOS
    # program: it is compiled apart, without the target's flags (the emulated
    # PC's headers need floating point where the integer-only target has none;
    # so does the formatter's %f, which on DOS too is built apart from the library).
    list(TRANSFORM arg_HOST_PLUMBING PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE plumbing)
    list(PREPEND plumbing ${GFX13_PLATFORM_SOURCES})
    list(TRANSFORM arg_HOST_PLATFORM PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE platform_sources)
    add_library(gfx13_${key}_host OBJECT ${plumbing})
    target_compile_options(gfx13_${key}_host PRIVATE ${GFX13_HOST_CODE_ALIGNMENT} ${default_optimisation})
    target_compile_definitions(gfx13_${key}_host PUBLIC ${definitions})
    target_include_directories(gfx13_${key}_host PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(gfx13_${key}_host PRIVATE gfx13_emu)

    # The compiled library, and gfx13::<key>, which links it whole so that the
    # start-up code comes along without a call from the client.
    # The image files call <stdio.h> as a client does: pointed at gfx13's C library.
    add_library(gfx13_${key}_image_files OBJECT ${image_file_sources})
    target_compile_definitions(gfx13_${key}_image_files PRIVATE ${definitions})
    target_compile_options(gfx13_${key}_image_files PRIVATE ${arg_LIBRARY_FLAGS} ${default_optimisation})
    target_include_directories(gfx13_${key}_image_files PRIVATE ${PROJECT_SOURCE_DIR})
    gfx13_c_library(gfx13_${key}_image_files)
    add_library(gfx13_${key}_archive STATIC ${sources} ${bitmap_sources} ${platform_sources} $<TARGET_OBJECTS:gfx13_${key}_host>
                $<TARGET_OBJECTS:gfx13_${key}_image_files>
                $<TARGET_OBJECTS:gfx13_display_attach> $<TARGET_OBJECTS:gfx13_emu_objects>)
    target_compile_definitions(gfx13_${key}_archive PUBLIC ${definitions})
    target_compile_options(gfx13_${key}_archive PRIVATE ${arg_LIBRARY_FLAGS} ${GFX13_HOST_CODE_ALIGNMENT}
                           ${default_optimisation})
    target_include_directories(gfx13_${key}_archive PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:include/gfx13>)
    target_link_libraries(gfx13_${key}_archive PRIVATE gfx13_emu ${CMAKE_DL_LIBS})
    if(TARGET gfx13_display_module)
      add_dependencies(gfx13_${key}_archive gfx13_display_module)
    endif()

    add_library(gfx13_${key} INTERFACE)
    # The machine whole and its symbols exported: the display module, when a
    # program loads it, reads the program's own machine.
    # Named by the alias, which is also its installed name: an export leaves
    # the names inside $<LINK_LIBRARY> as they are written. The machine is
    # linked only: its headers' C++ standard is no requirement of a program
    # that includes none of them (a client in C alone, which names the C++
    # run-time when linked as C).
    add_library(gfx13::${key}_archive ALIAS gfx13_${key}_archive)
    target_link_libraries(gfx13_${key} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,gfx13::${key}_archive>" $<LINK_ONLY:gfx13_emu>
                          "$<$<LINK_LANGUAGE:C>:stdc++;m>")
    target_link_options(gfx13_${key} INTERFACE LINKER:--export-dynamic)
  else()
    # The library under the target's options; the platform under the machine
    # flags alone (on int it prints and formats what the library cannot).
    list(TRANSFORM arg_DOS_PLATFORM PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE platform_sources)
    list(PREPEND platform_sources ${GFX13_PLATFORM_SOURCES})
    set(drivers_sources ${GFX13_ON_DEMAND_SOURCES})
    list(TRANSFORM arg_DOS_ON_DEMAND PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE on_demand_sources)
    add_library(gfx13_${key}_archive STATIC ${sources})
    add_library(gfx13_${key}_platform STATIC ${platform_sources})
    add_library(gfx13_${key}_bitmaps STATIC ${bitmap_sources} ${image_file_sources})
    add_library(gfx13_${key}_drivers STATIC ${drivers_sources})
    add_library(gfx13_${key}_on_demand STATIC ${on_demand_sources})
    target_compile_options(gfx13_${key}_drivers PRIVATE ${arg_LIBRARY_FLAGS})
    # The C library is an ordinary archive, after the whole ones: a program
    # gets of it only what it calls, so that a real-mode program that calls
    # none of it still fits its segment.
    set(c_library_sources ${GFX13_C_LIBRARY_SOURCES} ${GFX13_C_LIBRARY_DOS_CALLS})
    add_library(gfx13_${key}_c_library STATIC ${c_library_sources})
    # The DOS program's flags and the target's machine, public: the client's
    # code, C or C++, is compiled as the library is, whatever its own flags.
    foreach(archive gfx13_${key}_archive gfx13_${key}_platform gfx13_${key}_bitmaps gfx13_${key}_c_library
                    gfx13_${key}_drivers gfx13_${key}_on_demand)
      target_compile_definitions(${archive} PUBLIC ${definitions})
      target_compile_options(${archive} PUBLIC ${GFX13_DOS_COMPILE_FLAGS} "$<$<COMPILE_LANGUAGE:CXX>:${GFX13_DOS_CXX_FLAGS}>"
                             ${arg_DOS_MACHINE_FLAGS} PRIVATE ${default_optimisation})
      target_include_directories(${archive} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:include/gfx13>)
    endforeach()
    target_compile_options(gfx13_${key}_archive PRIVATE ${arg_LIBRARY_FLAGS})
    target_compile_options(gfx13_${key}_bitmaps PRIVATE ${arg_LIBRARY_FLAGS})
    if(arg_STORES_THROUGH_CALLS)
      # The far access and every routine that calls it once per store, compiled
      # as one unit: the compiler then sees which registers far_pokew,
      # far_pokeb and put_pixel_ns leave alone, and a caller keeps the value,
      # the colour and the segment in them across the call instead of loading
      # them again for every store. The calls themselves stay, one per store;
      # unrolled, a loop's own count and branch are shared by several.
      target_compile_options(gfx13_${key}_archive PRIVATE -funroll-loops)
      set_target_properties(gfx13_${key}_archive PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      set_source_files_properties(${GFX13_STORE_PATH_SOURCES} ${access_sources} PROPERTIES UNITY_GROUP frame_stores)
    endif()

    add_library(gfx13_${key} INTERFACE)
    # Bitmaps as an ordinary archive before the whole ones that it calls; the
    # drivers, the hooks they call and the C library (which the image files
    # call too) after them, each linked where a program calls it.
    # The whole ones named by their aliases, which are also their installed
    # names: an export leaves the names inside $<LINK_LIBRARY> as they are written.
    add_library(gfx13::${key}_archive ALIAS gfx13_${key}_archive)
    add_library(gfx13::${key}_platform ALIAS gfx13_${key}_platform)
    target_link_libraries(gfx13_${key} INTERFACE gfx13_${key}_bitmaps
      "$<LINK_LIBRARY:WHOLE_ARCHIVE,gfx13::${key}_archive,gfx13::${key}_platform>"
      gfx13_${key}_drivers gfx13_${key}_on_demand gfx13_${key}_c_library)
    target_link_options(gfx13_${key} INTERFACE ${GFX13_DOS_LINK_FLAGS} ${arg_DOS_LINK_FLAGS})
    set_property(TARGET gfx13_${key} PROPERTY GFX13_DOS_STARTUP ${arg_DOS_STARTUP})
  endif()
  add_library(gfx13::${key} ALIAS gfx13_${key})
  # What the deliverables and the programs' libraries of the target read back.
  set_property(TARGET gfx13_${key} PROPERTY GFX13_LIBRARY_FLAGS ${arg_LIBRARY_FLAGS})
  set_property(GLOBAL APPEND PROPERTY GFX13_TARGET_KEYS ${key})
endfunction()
