# Stages the static site: the page and its scripts, the emulator's own files
# from its npm package, and the DOS programs with the list the page offers.
# A program's data files (gfx13_dos_program(FILES), listed by the DOS build in
# FILE_LISTS/<FILE.COM>.txt) go to files/<FILE.COM>/, and files.json names
# them by program.
#   cmake -DSITE=<dir> -DWEB=<web source dir> -DEMULATORS=<node_modules/emulators>
#         -DLICENSE_FILE=<LICENSE> -DPROGRAM_DIRS=<dir;...> [-DEXTRA_PROGRAMS=<file,...>]
#         [-DFILE_LISTS=<dir>] -DDOS_HELPERS=<file;...> [-DTHUMBNAILS=<png;...>] -DNODE=<node> -P stage_site.cmake
# The folder is made anew each time, so a program that is no longer built is
# no longer offered.
file(REMOVE_RECURSE ${SITE})
# The emulator's files in a folder named by its version: their address
# changes with them, so browsers may keep them for good.
file(READ ${EMULATORS}/package.json package)
string(JSON version GET "${package}" version)
set(emulator_dir ${SITE}/emulators/${version})
file(MAKE_DIRECTORY ${SITE}/programs ${SITE}/dos ${emulator_dir})
# The DOS helpers the page starts before a program.
file(COPY ${DOS_HELPERS} DESTINATION ${SITE}/dos)
# The examples' thumbnails, and what the page says of each program.
if(THUMBNAILS)
  file(COPY ${THUMBNAILS} DESTINATION ${SITE}/thumbnails)
endif()
file(COPY ${WEB}/program_notes.json DESTINATION ${SITE})
file(READ ${WEB}/index.html page)
string(REPLACE "@EMULATORS_VERSION@" "${version}" page "${page}")
# The bytes of the emulator's download, for its progress bar.
file(SIZE ${EMULATORS}/dist/wdosbox.wasm wasm_bytes)
file(SIZE ${EMULATORS}/dist/wdosbox.js js_bytes)
math(EXPR emulator_bytes "${wasm_bytes} + ${js_bytes}")
string(REPLACE "@EMULATOR_BYTES@" "${emulator_bytes}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(COPY ${WEB}/page.css ${WEB}/page.js ${WEB}/dos_session.js ${WEB}/picture_scaling.js ${WEB}/zip_reader.js ${WEB}/sound_out.js
          ${WEB}/key_codes.js ${LICENSE_FILE} DESTINATION ${SITE})
# The DOSBox backend and the package's licence. The DOSBox-X backend, the zip
# library (the page hands the emulator loose files, not a zipped bundle) and
# the debugging symbols stay out.
file(COPY ${EMULATORS}/dist/emulators.js ${EMULATORS}/dist/wdosbox.js ${EMULATORS}/dist/wdosbox.wasm ${EMULATORS}/LICENSE
     DESTINATION ${emulator_dir})

set(programs "")
foreach(dir IN LISTS PROGRAM_DIRS)
  file(GLOB found LIST_DIRECTORIES false ${dir}/*.COM ${dir}/*.EXE)
  list(APPEND programs ${found})
endforeach()
# (Given with | between them by a client's gfx13_web_page(), with , by gfx13's own build.)
string(REPLACE "|" ";" extra_programs "${EXTRA_PROGRAMS}")
string(REPLACE "," ";" extra_programs "${extra_programs}")
list(APPEND programs ${extra_programs})
set(names "")
set(with_files "")
# Under their names in capitals, as DOS shows them and the page takes them.
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME)
  string(TOUPPER ${name} name)
  file(COPY_FILE ${program} ${SITE}/programs/${name})
  list(APPEND names "\"${name}\"")
  if(FILE_LISTS AND EXISTS ${FILE_LISTS}/${name}.txt)
    file(STRINGS ${FILE_LISTS}/${name}.txt data_files)
    set(data_names "")
    foreach(data_file IN LISTS data_files)
      get_filename_component(data_name ${data_file} NAME)
      file(COPY ${data_file} DESTINATION ${SITE}/files/${name})
      list(APPEND data_names "\"${data_name}\"")
    endforeach()
    list(JOIN data_names ", " data_names)
    list(APPEND with_files "\"${name}\": [${data_names}]")
  endif()
endforeach()
list(SORT with_files)
list(REMOVE_DUPLICATES with_files)
list(JOIN with_files ", " with_files)
file(WRITE ${SITE}/files.json "{${with_files}}\n")
list(SORT names)
list(REMOVE_DUPLICATES names)
list(JOIN names ", " names)
file(WRITE ${SITE}/programs.json "[${names}]\n")

# Every file that compresses well also as gzip and brotli, for the server.
execute_process(COMMAND ${NODE} ${WEB}/precompress.mjs ${SITE} COMMAND_ERROR_IS_FATAL ANY)
