# What `cmake --install` puts under the prefix, and the package files that let
# a client find it with find_package(gfx13 CONFIG REQUIRED). A host build and a
# DOS build of the same version install into one prefix side by side: the
# headers and CMake modules are the same for both, the libraries go to a
# folder per platform, and the package file takes the platform the client
# builds for (its DOS toolchain sets GFX13_PLATFORM=dos) and loads that
# platform's targets.
#
#   include/gfx13/<folder>/*.h       the headers, as the source tree holds them
#   lib/gfx13/<platform>/            the target libraries (and on the host the display module)
#   share/gfx13/cmake/               gfx13Config.cmake, the targets, gfx13_dos_program(),
#                                    gfx13_add_program_test(), the DOS toolchains
#   share/gfx13/platform/            the linker scripts, the DPMI host's sources, the routed C names
#   share/gfx13/tools/               run-in-dosbox
option(GFX13_INSTALL "Install rules for gfx13 (off when gfx13 is part of a client's build)" ${PROJECT_IS_TOP_LEVEL})
if(NOT GFX13_INSTALL)
  return()
endif()
include(CMakePackageConfigHelpers)

set(gfx13_include_dir include/gfx13)
set(gfx13_library_dir lib/gfx13/${GFX13_PLATFORM})
set(gfx13_data_dir share/gfx13)
set(gfx13_package_dir ${gfx13_data_dir}/cmake)

# The targets a client links, and what they link in turn. The exported name is
# the build's without its gfx13_ (gfx13_large is gfx13::large).
set(exported "")
foreach(key IN LISTS GFX13_TARGET_KEYS)
  list(APPEND exported gfx13_${key} gfx13_${key}_archive)
  if(GFX13_PLATFORM STREQUAL "dos")
    list(APPEND exported gfx13_${key}_platform gfx13_${key}_bitmaps gfx13_${key}_drivers gfx13_${key}_on_demand
         gfx13_${key}_c_library)
  endif()
endforeach()
set(startups "")
if(GFX13_PLATFORM STREQUAL "dos")
  foreach(key IN LISTS GFX13_TARGET_KEYS)
    get_target_property(startup gfx13_${key} GFX13_DOS_STARTUP)
    list(APPEND startups ${startup})
  endforeach()
  list(REMOVE_DUPLICATES startups)
else()
  list(APPEND exported gfx13_emu gfx13_psf_font)
endif()
foreach(target IN LISTS exported startups)
  string(REGEX REPLACE "^gfx13_" "" export_name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
endforeach()
install(TARGETS ${exported} ${startups} EXPORT gfx13_${GFX13_PLATFORM}
  ARCHIVE DESTINATION ${gfx13_library_dir}
  OBJECTS DESTINATION ${gfx13_library_dir}/objects)
if(TARGET gfx13_display_module)
  # Beside the libraries, and exported (gfx13::display_module): a client's
  # program test puts it beside the program it runs.
  set_target_properties(gfx13_display_module PROPERTIES EXPORT_NAME display_module)
  install(TARGETS gfx13_display_module EXPORT gfx13_${GFX13_PLATFORM} LIBRARY DESTINATION ${gfx13_library_dir})
endif()

install(EXPORT gfx13_${GFX13_PLATFORM} NAMESPACE gfx13:: DESTINATION ${gfx13_package_dir}
  FILE gfx13-${GFX13_PLATFORM}-targets.cmake)

# What gfx13_dos_program() reads off the targets, which an export leaves out:
# the target keys, each target's start-up, each start-up's linker script and
# DPMI host, as installed (share/gfx13/ holds them where the source tree does).
set(properties "# The target keys, and on DOS what each target's programs start with.\n")
string(APPEND properties "set_property(GLOBAL PROPERTY GFX13_TARGET_KEYS ${GFX13_TARGET_KEYS})\n")
foreach(key IN LISTS GFX13_TARGET_KEYS)
  get_target_property(flags gfx13_${key} GFX13_LIBRARY_FLAGS)
  if(flags)
    string(APPEND properties "set_property(TARGET gfx13::${key} PROPERTY GFX13_LIBRARY_FLAGS ${flags})\n")
  endif()
  if(GFX13_PLATFORM STREQUAL "dos")
    get_target_property(startup gfx13_${key} GFX13_DOS_STARTUP)
    string(REGEX REPLACE "^gfx13_" "gfx13::" startup ${startup})
    string(APPEND properties "set_property(TARGET gfx13::${key} PROPERTY GFX13_DOS_STARTUP ${startup})\n")
  endif()
endforeach()
set(installed_sources "")
foreach(startup IN LISTS startups)
  string(REGEX REPLACE "^gfx13_" "gfx13::" imported ${startup})
  foreach(property GFX13_LINKER_SCRIPT GFX13_DPMI_HOST)
    get_target_property(file ${startup} ${property})
    if(file)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
      string(APPEND properties
        "set_property(TARGET ${imported} PROPERTY ${property} \${CMAKE_CURRENT_LIST_DIR}/../${relative})\n")
      list(APPEND installed_sources ${relative})
    endif()
  endforeach()
endforeach()
set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/gfx13_package/gfx13-${GFX13_PLATFORM}-properties.cmake)
file(CONFIGURE OUTPUT ${properties_file} CONTENT "${properties}" @ONLY)
install(FILES ${properties_file} DESTINATION ${gfx13_package_dir})

# The package file and its version: the same from either platform's install.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/gfx13Config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/gfx13_package/gfx13Config.cmake
  INSTALL_DESTINATION ${gfx13_package_dir}
  PATH_VARS gfx13_include_dir)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/gfx13_package/gfx13ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion ARCH_INDEPENDENT)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gfx13_package/gfx13Config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/gfx13_package/gfx13ConfigVersion.cmake
  DESTINATION ${gfx13_package_dir})

# The CMake functions a client calls, with what they run, and the toolchains.
set(modules gfx13_dos_program.cmake gfx13_c_library.cmake gfx13_dpmi_host.cmake dpmi_host_shared_headers.cmake
  nasm_include_from_headers.cmake gfx13_add_program_test.cmake gfx13_program_test.cmake)
list(TRANSFORM modules PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
install(FILES ${modules} DESTINATION ${gfx13_package_dir})
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/route_c_library.sh DESTINATION ${gfx13_package_dir})
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/toolchains DESTINATION ${gfx13_package_dir})

# The headers; the host's plumbing into the emulated PC is no client's to include.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/gfx13 ${PROJECT_SOURCE_DIR}/keyboard ${PROJECT_SOURCE_DIR}/mouse
  ${PROJECT_SOURCE_DIR}/meminfo ${PROJECT_SOURCE_DIR}/timer ${PROJECT_SOURCE_DIR}/speaker
  ${PROJECT_SOURCE_DIR}/pc ${PROJECT_SOURCE_DIR}/platform
  DESTINATION ${gfx13_include_dir}
  FILES_MATCHING PATTERN "*.h"
  REGEX "/platform/host$" EXCLUDE)

# The linker scripts, the DPMI host a pm32 program is made with, the C names
# the host build routes, and the DOS runner.
list(APPEND installed_sources platform/libc/routed_names.txt)
list(REMOVE_DUPLICATES installed_sources)
foreach(file IN LISTS installed_sources)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${gfx13_data_dir}/${folder})
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/dos/dpmi_host/ DESTINATION ${gfx13_data_dir}/platform/dos/dpmi_host
  FILES_MATCHING PATTERN "*.asm" PATTERN "*.inc" PATTERN "*.ld")
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/run-in-dosbox DESTINATION ${gfx13_data_dir}/tools)
install(FILES ${PROJECT_SOURCE_DIR}/tools/dos_launcher.asm DESTINATION ${gfx13_data_dir}/tools)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/docs/packaging.md
  DESTINATION share/doc/gfx13)
