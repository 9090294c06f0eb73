# gfx13_web_page(<name> PROGRAMS <executable>... [DESTINATION <dir>])
#
# A client's own web page: in the dos build, a target <name> (built with all)
# that stages a static site of the client's DOS programs in <dir> (default
# <build>/<name>), as gfx13's own page is staged: the page and its scripts,
# the emulator's files from the npm package `emulators` (installed with
# `npm ci` from gfx13's lock file into the build folder), the DOS helper the
# page starts before a program, and each executable's DOS program (made by
# gfx13_dos_program(), which must come first). Every file is also staged as
# gzip and brotli; tools/serve-web <port> serves gfx13's own site, and
# `node <gfx13>/web/serve.mjs <dir>` this one. Needs node, npm and nasm. On
# the host build there are no DOS programs, and it does nothing.
# Global, since a client calls gfx13_web_page() from its own directories.
get_filename_component(gfx13_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set_property(GLOBAL PROPERTY GFX13_SOURCE_ROOT ${gfx13_root})

function(gfx13_web_page name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION" "PROGRAMS")
  if(NOT arg_PROGRAMS)
    message(FATAL_ERROR "gfx13_web_page(${name}): name its programs with PROGRAMS <executable>...")
  endif()
  if(NOT GFX13_PLATFORM STREQUAL "dos")
    return()
  endif()
  find_program(GFX13_NODE node REQUIRED)
  find_program(GFX13_NPM npm REQUIRED)
  find_program(GFX13_NASM nasm REQUIRED)
  if(NOT arg_DESTINATION)
    set(arg_DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/${name})
  endif()
  get_property(root GLOBAL PROPERTY GFX13_SOURCE_ROOT)
  set(web ${root}/web)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.web)
  set(npm_stamp ${work}/npm/installed.stamp)
  file(MAKE_DIRECTORY ${work}/npm)
  add_custom_command(OUTPUT ${npm_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/package.json ${web}/package-lock.json ${work}/npm
    COMMAND ${GFX13_NPM} ci --no-audit --no-fund --omit=dev
    COMMAND ${CMAKE_COMMAND} -E touch ${npm_stamp}
    WORKING_DIRECTORY ${work}/npm
    DEPENDS ${web}/package.json ${web}/package-lock.json
    COMMENT "npm ci: the emulator for ${name}"
    VERBATIM)
  set(error_echo ${work}/ERRECHO.COM)
  add_custom_command(OUTPUT ${error_echo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${GFX13_NASM} -f bin -o ${error_echo} ${web}/error_echo.asm
    DEPENDS ${web}/error_echo.asm
    VERBATIM)
  set(programs "")
  foreach(executable IN LISTS arg_PROGRAMS)
    if(NOT TARGET ${executable})
      message(FATAL_ERROR "gfx13_web_page(${name}): no executable ${executable}")
    endif()
    list(APPEND programs "$<GENEX_EVAL:$<TARGET_PROPERTY:${executable},GFX13_DOS_PROGRAM>>")
  endforeach()
  list(JOIN programs "|" program_list)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${arg_DESTINATION} -DWEB=${web} -DEMULATORS=${work}/npm/node_modules/emulators
            -DLICENSE_FILE=${root}/LICENSE -DPROGRAM_DIRS= "-DEXTRA_PROGRAMS=${program_list}"
            -DDOS_HELPERS=${error_echo} -DNODE=${GFX13_NODE} -P ${web}/stage_site.cmake
    DEPENDS ${npm_stamp} ${error_echo} ${web}/stage_site.cmake
    COMMENT "Staging the web page ${name} in ${arg_DESTINATION}"
    VERBATIM)
  add_dependencies(${name} ${arg_PROGRAMS})
endfunction()
