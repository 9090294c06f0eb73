if(GFX13_PLATFORM STREQUAL "dos")
  include(${CMAKE_CURRENT_LIST_DIR}/gfx13_dpmi_host.cmake)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/gfx13_c_library.cmake)

# Global, since a client calls gfx13_dos_program() from its own directories.
# A build without a build type still gets the library's optimisation, on the
# libraries (targets/) and on the programs made here.
set_property(GLOBAL PROPERTY GFX13_DEFAULT_OPTIMISATION "$<$<STREQUAL:$<CONFIG>,>:-O2>")
# What a DOS program's C++ has not (the DOS toolchains build everything so).
set_property(GLOBAL PROPERTY GFX13_DOS_LANGUAGE_RULES -fno-exceptions -fno-rtti)

# gfx13_dos_program(<executable> [TARGET <key>] [NAME <file>] [DESTINATION <dir>] [STARTUP <object library>]
#                   [FILES <file>...])
#
# Makes a DOS program of an executable that links one gfx13 target library:
# adds the target's start-up and linker script and converts the linked image
# to the DOS program file, <executable>.com beside it unless NAME and
# DESTINATION say otherwise. The target is found among the executable's
# libraries (gfx13::large, ...) unless TARGET names it. STARTUP replaces the
# target's start-up by another object library (with a GFX13_LINKER_SCRIPT).
#
# On the host the executable stays a host program, compiled under the DOS
# program's language rules (no exceptions, no RTTI), so that what would not
# build for DOS does not build here either, with its C library calls routed to
# gfx13's over the emulated DOS (gfx13_c_library()). On both, a file name DOS cannot
# hold (8.3: up to eight characters, a dot, up to three) stops the configure,
# and without a build type the program gets the library's optimisation.
#
# FILES names the program's data files (files, each with a DOS name): after
# every build they are copied beside the DOS program, and beside the host
# program on the host, so that both find them on drive C: when run from
# their folder. The executable's GFX13_DOS_FILES property lists them, and
# the DOS build writes the list beside the build's others
# (<build>/dos_program_files/<FILE.COM>.txt), which the web page's site
# stages with the program.
function(gfx13_dos_file_name_check executable name)
  set(c "[A-Za-z0-9_!#$%&'(){}@^`~-]")
  if(NOT name MATCHES "^${c}${c}?${c}?${c}?${c}?${c}?${c}?${c}?\\.${c}${c}?${c}?$")
    message(FATAL_ERROR "gfx13_dos_program(${executable}): '${name}' is not a DOS file name (8.3: up to eight "
                        "letters, digits or _!#$%&'(){}@^`~-, a dot, up to three more); name it with NAME <FILE.COM>")
  endif()
endfunction()

function(gfx13_dos_program executable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;NAME;DESTINATION;STARTUP" "FILES")
  if(NOT arg_TARGET)
    get_target_property(libraries ${executable} LINK_LIBRARIES)
    get_property(keys GLOBAL PROPERTY GFX13_TARGET_KEYS)
    foreach(library IN LISTS libraries)
      foreach(key IN LISTS keys)
        if(library STREQUAL "gfx13::${key}" OR library STREQUAL "gfx13_${key}")
          set(arg_TARGET ${key})
        endif()
      endforeach()
    endforeach()
    if(NOT arg_TARGET)
      message(FATAL_ERROR "gfx13_dos_program(${executable}): link a gfx13 target library first, or name it with TARGET")
    endif()
  endif()
  # gfx13::<key>: the build's own target, or an installed gfx13's.
  if(NOT TARGET gfx13::${arg_TARGET})
    message(FATAL_ERROR "gfx13_dos_program(${executable}): this build has no gfx13 target '${arg_TARGET}'")
  endif()
  if(NOT arg_NAME)
    set(arg_NAME ${executable}.com)
  endif()
  gfx13_dos_file_name_check(${executable} ${arg_NAME})
  set(data_files "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(file ${file} ABSOLUTE)
    get_filename_component(file_name ${file} NAME)
    gfx13_data_file_check(${executable} ${file} ${file_name})
    list(APPEND data_files ${file})
  endforeach()
  set_target_properties(${executable} PROPERTIES GFX13_DOS_FILES "${data_files}")
  get_property(optimisation GLOBAL PROPERTY GFX13_DEFAULT_OPTIMISATION)
  target_compile_options(${executable} PRIVATE ${optimisation})
  if(NOT CMAKE_CXX_COMPILER_LOADED)
    # A client written in C alone, whose directory knows no C++: its program
    # is linked as C (gfx13::<key> names the C++ run-time the host library
    # needs; a DOS program has none).
    set_target_properties(${executable} PROPERTIES LINKER_LANGUAGE C)
  endif()
  if(GFX13_PLATFORM STREQUAL "host")
    get_property(language_rules GLOBAL PROPERTY GFX13_DOS_LANGUAGE_RULES)
    target_compile_options(${executable} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${language_rules}>")
    gfx13_c_library(${executable})
    gfx13_copy_data_files(${executable} $<TARGET_FILE_DIR:${executable}> "${data_files}")
    return()
  endif()
  get_target_property(startup gfx13::${arg_TARGET} GFX13_DOS_STARTUP)
  if(arg_STARTUP)
    set(startup ${arg_STARTUP})
  endif()
  get_target_property(script ${startup} GFX13_LINKER_SCRIPT)

  target_link_libraries(${executable} PRIVATE gfx13::${arg_TARGET} ${startup})
  target_link_options(${executable} PRIVATE -T ${script})
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${script})

  if(arg_DESTINATION)
    set(program ${arg_DESTINATION}/${arg_NAME})
  else()
    set(program $<TARGET_FILE_DIR:${executable}>/${arg_NAME})
  endif()
  get_target_property(dpmi_host ${startup} GFX13_DPMI_HOST)
  if(dpmi_host)
    gfx13_dpmi_host_program(${executable} ${program} ${dpmi_host})
  else()
    add_custom_command(TARGET ${executable} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory $<PATH:GET_PARENT_PATH,${program}>
      COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${executable}> ${program}
      COMMENT "DOS program ${arg_NAME}"
      VERBATIM)
  endif()
  set_target_properties(${executable} PROPERTIES GFX13_DOS_PROGRAM ${program})
  gfx13_copy_data_files(${executable} $<PATH:GET_PARENT_PATH,${program}> "${data_files}")
  string(TOUPPER ${arg_NAME} upper_name)
  set(list_file ${CMAKE_BINARY_DIR}/dos_program_files/${upper_name}.txt)
  if(data_files)
    list(JOIN data_files "\n" lines)
    file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")
  else()
    file(REMOVE ${list_file})
  endif()
endfunction()

# A data file must exist, be a file and have a name DOS can hold.
function(gfx13_data_file_check executable file name)
  if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
    message(FATAL_ERROR "gfx13_dos_program(${executable}): FILES ${file}: no such file")
  endif()
  set(c "[A-Za-z0-9_!#$%&'(){}@^`~-]")
  if(NOT name MATCHES "^${c}${c}?${c}?${c}?${c}?${c}?${c}?${c}?(\\.${c}${c}?${c}?)?$")
    message(FATAL_ERROR "gfx13_dos_program(${executable}): FILES ${file}: '${name}' is not a DOS file name (8.3)")
  endif()
endfunction()

# After each build of <executable>, its data files into <folder>.
function(gfx13_copy_data_files executable folder files)
  if(NOT files)
    return()
  endif()
  add_custom_command(TARGET ${executable} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${folder}
    COMMENT "Data files of ${executable}"
    VERBATIM)
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${files})
endfunction()
