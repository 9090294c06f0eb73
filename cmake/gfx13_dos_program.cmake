include(${CMAKE_CURRENT_LIST_DIR}/gfx13_dpmi_host.cmake)

# gfx13_dos_program(<executable> [TARGET <key>] [NAME <file>] [DESTINATION <dir>] [STARTUP <object library>])
#
# Makes a DOS program of an executable that links one gfx13 target library:
# adds the target's start-up and linker script and converts the linked image
# to the DOS program file, <executable>.com beside it unless NAME and
# DESTINATION say otherwise. The target is found among the executable's
# libraries (gfx13::large, ...) unless TARGET names it. STARTUP replaces the
# target's start-up by another object library (with a GFX13_LINKER_SCRIPT).
function(gfx13_dos_program executable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;NAME;DESTINATION;STARTUP" "")
  if(NOT arg_TARGET)
    get_target_property(libraries ${executable} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
      if(library MATCHES "^gfx13(::|_)(pm32|large|small|int)$")
        set(arg_TARGET ${CMAKE_MATCH_2})
      endif()
    endforeach()
    if(NOT arg_TARGET)
      message(FATAL_ERROR "gfx13_dos_program(${executable}): link a gfx13 target library first, or name it with TARGET")
    endif()
  endif()
  if(NOT TARGET gfx13_${arg_TARGET})
    message(FATAL_ERROR "gfx13_dos_program(${executable}): this DOS build has no gfx13 target '${arg_TARGET}'")
  endif()
  get_target_property(startup gfx13_${arg_TARGET} GFX13_DOS_STARTUP)
  if(arg_STARTUP)
    set(startup ${arg_STARTUP})
  endif()
  get_target_property(script ${startup} GFX13_LINKER_SCRIPT)

  target_link_libraries(${executable} PRIVATE gfx13::${arg_TARGET} ${startup})
  target_link_options(${executable} PRIVATE -T ${script})
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${script})

  if(NOT arg_NAME)
    set(arg_NAME ${executable}.com)
  endif()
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
endfunction()
