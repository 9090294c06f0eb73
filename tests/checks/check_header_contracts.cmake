# Every call a client's header declares states its contract in a comment
# above it: the reference of the calls is the headers, so a declaration
# without one is a call nobody has described.
#
# A declaration is covered when a comment ends on the line just above it, or
# when it follows such a declaration without a blank line between and the
# comment names it (a comment over a group names every call of the group but
# the first). Preprocessor conditionals and template heads between them do not
# break a group; a blank line or any other line does.
#   cmake -DSOURCE_DIR=<repo> [-DHEADERS=<path;...>] -P check_header_contracts.cmake
# HEADERS, relative to SOURCE_DIR, defaults to the headers of the library and
# the drivers and the platform's headers a client includes.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED HEADERS)
  # Every header of the library and the drivers, so that a new one is
  # checked from the start; of the platform, those a client includes.
  file(GLOB HEADERS RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/gfx13/*.h ${SOURCE_DIR}/mouse/*.h
       ${SOURCE_DIR}/keyboard/*.h ${SOURCE_DIR}/meminfo/*.h ${SOURCE_DIR}/timer/*.h ${SOURCE_DIR}/speaker/*.h)
  list(APPEND HEADERS
       platform/interrupt.h platform/console.h platform/tick_clock.h platform/calendar_clock.h
       platform/format/format.h platform/dos/runtime/heap_memory.h)
  # Each target's interrupt call and ports.
  file(GLOB target_kind_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/platform/target_calls/*.h)
  if(NOT target_kind_headers)
    message(FATAL_ERROR "no headers in platform/target_calls/: the targets' calls have moved; name their folder here")
  endif()
  list(APPEND HEADERS ${target_kind_headers})
endif()

set(offenders "")
set(checked 0)
foreach(header IN LISTS HEADERS)
  set(path ${SOURCE_DIR}/${header})
  if(NOT EXISTS ${path})
    list(APPEND offenders "${header}: listed as a client's header but not there (update the list in check_header_contracts.cmake)")
    continue()
  endif()
  file(READ ${path} text)
  # One list element a line: brackets and semicolons would split CMake's lists
  # elsewhere (a ";" still ends a declaration, as "," reads in its place).
  string(REGEX REPLACE "[][]" "" text "${text}")
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  # state: "none" (no comment above), "under" (a comment ends just above),
  # "group" (declarations follow the comment); comment holds its text.
  set(state none)
  set(comment "")
  set(in_block OFF)
  set(continuation OFF)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(in_block)
      string(APPEND comment " ${line}")
      if(line MATCHES "\\*/")
        set(in_block OFF)
        set(state under)
      endif()
      continue()
    endif()
    if(continuation)
      # The rest of a declaration that spans lines: its parameters, or a body.
      if(line MATCHES "(@SEMICOLON@|})[ \t]*$")
        set(continuation OFF)
      endif()
      continue()
    endif()
    if(line MATCHES "^[ \t]*/\\*")
      if(state STREQUAL "under" AND comment_kind STREQUAL "block")
        string(APPEND comment " ${line}")
      else()
        set(comment "${line}")
      endif()
      set(comment_kind block)
      if(line MATCHES "\\*/")
        set(state under)
      else()
        set(in_block ON)
      endif()
      continue()
    endif()
    if(line MATCHES "^[ \t]*//")
      if(state STREQUAL "under")
        string(APPEND comment " ${line}")
      else()
        set(comment "${line}")
      endif()
      set(comment_kind line)
      set(state under)
      continue()
    endif()
    if(line MATCHES "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|else|endif)" AND NOT line MATCHES "^#ifndef GFX13_|^#ifdef __cplusplus")
      continue()
    endif()
    if(line MATCHES "^template[ \t]*<")
      continue()
    endif()
    # A declaration or in-line definition of a call at the left margin:
    # attributes stripped, then a type and the call's name before its "(".
    string(REGEX REPLACE "^(__attribute__\\(\\([^)]*\\)\\)[ \t]*|gnu::[a-z_]+[ \t]*)+" "" bare "${line}")
    if(bare MATCHES "^[A-Za-z_]" AND NOT bare MATCHES "^(typedef|using|namespace|struct|enum|union|extern \"C\"|static_assert|return|if|else|for|while|do)[^A-Za-z0-9_]"
       AND bare MATCHES "^[A-Za-z_][A-Za-z0-9_:<>,* &]*[ *&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      set(name ${CMAKE_MATCH_1})
      math(EXPR checked "${checked} + 1")
      if(state STREQUAL "under")
        set(state group)
      elseif(state STREQUAL "group")
        if(NOT comment MATCHES "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
          list(APPEND offenders "${header}:${number}: ${name}: the comment over its group does not name it")
        endif()
      else()
        list(APPEND offenders "${header}:${number}: ${name}: no comment above it states its contract")
      endif()
      # Parameters or a body that run on past this line.
      string(REGEX REPLACE "[^(]" "" opened "${bare}")
      string(REGEX REPLACE "[^)]" "" closed "${bare}")
      string(LENGTH "${opened}" opened)
      string(LENGTH "${closed}" closed)
      if(opened GREATER closed OR (bare MATCHES "{[ \t]*$"))
        set(continuation ON)
      endif()
      continue()
    endif()
    # Anything else (a blank line, a macro, a type, a brace) ends the group.
    set(state none)
    set(comment "")
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "calls declared without their contract:\n  ${text}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "no declaration found in: ${HEADERS}")
endif()
message(STATUS "${checked} declarations, each with its contract above it")
