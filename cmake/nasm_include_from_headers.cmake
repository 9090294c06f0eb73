# The numbers and layouts that the nasm DPMI host shares with the C++ code,
# written once in C headers and turned into a nasm include when the build is
# configured:
#
#   cmake -DHEADERS=<header>;... -DOUTPUT=<file.inc> [-DROOT=<folder>] -P nasm_include_from_headers.cmake
#
# (ROOT: the headers are named relative to it in the include's comments.)
# Read from each header, in order:
#   #define NAME value             -> NAME equ value (an integer expression;
#                                     C's U and L suffixes dropped)
#   #define NAME_LAYOUT(FIELD) \   -> struc name (NAME in lower case), one
#       FIELD(uint32_t, edi) \        field per line: uint8_t, uint16_t or
#       ...                           uint32_t, as resb, resw, resd
# Guards (a #define without a value) and other function-like macros are left
# out. A name defined twice, a value nasm would read differently from C++ and
# a field type outside the three stop the build with the header and the name,
# so that the two sides cannot drift apart unseen.
cmake_minimum_required(VERSION 3.25)

if(NOT HEADERS OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DHEADERS=<header>;... -DOUTPUT=<file.inc> -P nasm_include_from_headers.cmake")
endif()

set(lines "; Generated from the C++ headers below when the build is configured: edit those, not this.\n")
set(names "")
set(faults "")

# nasm_value(<out> <C value>): the value as nasm reads it, or empty if it is no
# integer expression both read alike.
function(nasm_value out value)
  string(REGEX REPLACE "(0[xX][0-9A-Fa-f]+|[0-9]+)[uUlL]+" "\\1" value "${value}")
  # C reads 010 as octal, nasm as decimal; the rest of an integer
  # expression (0x hexadecimal, decimal, names, operators) both read alike.
  if(value MATCHES "^[-0-9A-Za-z_ \t()<>|&~^+*/%]+$" AND NOT value MATCHES "(^|[^0-9A-Za-z_])0[0-9]")
    set(${out} "${value}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(claim name shown)
  if(name IN_LIST names)
    list(APPEND faults "${shown}: ${name} is defined twice")
  endif()
  list(APPEND names ${name})
  set(names "${names}" PARENT_SCOPE)
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(header IN LISTS HEADERS)
  file(READ ${header} text)
  # One logical line per element: continuations joined, and the characters
  # that CMake lists give meaning to taken out (no line read below has any).
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(shown ${header})
  if(ROOT)
    file(RELATIVE_PATH shown ${ROOT} ${header})
  endif()
  string(APPEND lines "\n; ${shown}\n")
  foreach(line IN LISTS text)
    if(NOT line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)(\\([^)]*\\))?(.*)$")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(parameters "${CMAKE_MATCH_2}")
    set(body "${CMAKE_MATCH_3}")
    foreach(comment "/*" "//")
      string(FIND "${body}" "${comment}" at)
      if(at GREATER_EQUAL 0)
        string(SUBSTRING "${body}" 0 ${at} body)
      endif()
    endforeach()
    string(STRIP "${body}" body)
    if(parameters STREQUAL "(FIELD)" AND name MATCHES "^(.+)_LAYOUT$")
      string(TOLOWER ${CMAKE_MATCH_1} struc)
      claim(${struc} ${shown})
      string(APPEND lines "struc ${struc}\n")
      string(REGEX MATCHALL "FIELD\\([^)]*\\)" fields "${body}")
      if(NOT fields)
        list(APPEND faults "${shown}: ${name} has no fields")
      endif()
      foreach(field IN LISTS fields)
        if(field MATCHES "^FIELD\\([ \t]*(uint8_t|uint16_t|uint32_t)[ \t]*,[ \t]*([a-z_][a-z0-9_]*)[ \t]*\\)$")
          set(reserve_uint8_t resb)
          set(reserve_uint16_t resw)
          set(reserve_uint32_t resd)
          string(APPEND lines "        .${CMAKE_MATCH_2} ${reserve_${CMAKE_MATCH_1}} 1\n")
        else()
          list(APPEND faults "${shown}: ${name}: ${field} is no field nasm can lay out")
        endif()
      endforeach()
      string(APPEND lines "endstruc\n")
    elseif(parameters OR body STREQUAL "")
      continue()
    else()
      nasm_value(value "${body}")
      if(value STREQUAL "")
        list(APPEND faults "${shown}: ${name} = ${body} is no value nasm reads as C++ does")
      else()
        claim(${name} ${shown})
        string(APPEND lines "${name} equ ${value}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "the shared constants cannot be written for nasm")
endif()
# Written only when it changes, so that the programs the host is assembled
# into are not made again for nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
  if(previous STREQUAL lines)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${lines}")
