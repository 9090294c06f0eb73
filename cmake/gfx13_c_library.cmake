# gfx13_c_library(<target>)
#
# On the host: the C library calls of <target>'s own C and C++ objects
# (fopen, printf, errno, ...: platform/libc/routed_names.txt) reach gfx13's
# C library, and through it the emulated DOS, as they reach DOS in the DOS
# build. Each object is renamed as it is compiled (a compiler launcher), so
# what the library itself, the emulated PC, SDL2, libpng and libstdc++ call
# stays the host's C library. gfx13_dos_program() does this for its program;
# a client's own static library that calls the C library needs it too.
# On DOS there is nothing to do: the program has no other C library.
function(gfx13_c_library target)
  if(NOT GFX13_PLATFORM STREQUAL "host")
    return()
  endif()
  # Found from here: a client calls this from its own directories.
  set(names ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../platform/libc/routed_names.txt)
  set(launcher ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/route_c_library.sh)
  set(table ${CMAKE_BINARY_DIR}/gfx13_c_library/routed_symbols.txt)
  get_property(made GLOBAL PROPERTY GFX13_ROUTED_SYMBOLS_MADE)
  if(NOT made)
    set_property(GLOBAL PROPERTY GFX13_ROUTED_SYMBOLS_MADE ON)
    file(STRINGS ${names} lines REGEX "^[^#]")
    set(text "")
    foreach(name IN LISTS lines)
      string(APPEND text "${name} gfx13_${name}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${table} CONTENT "${text}")
  endif()
  foreach(language C CXX)
    get_target_property(earlier ${target} ${language}_COMPILER_LAUNCHER)
    if(NOT earlier)
      set(earlier)
    endif()
    set_property(TARGET ${target} PROPERTY ${language}_COMPILER_LAUNCHER
                 ${launcher} ${CMAKE_OBJCOPY} ${table} ${earlier})
  endforeach()
endfunction()
