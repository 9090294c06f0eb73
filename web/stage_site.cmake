# Stages the static site: the page and its scripts, the emulator's own files
# from its npm package, and the DOS programs with the list the page offers.
# A program's data files (gfx13_dos_program(FILES), listed by the DOS build in
# FILE_LISTS/<FILE.COM>.txt) go to files/<FILE.COM>/, and files.json names
# them by program.
#   cmake -DSITE=<dir> -DWEB=<web source dir> -DEMULATORS=<node_modules/emulators>
#         -DLICENSE_FILE=<LICENSE> -DPROGRAM_DIRS=<dir;...> [-DEXTRA_PROGRAMS=<file,...>]
#         [-DFILE_LISTS=<dir>] -P stage_site.cmake
# The folder is made anew each time, so a program that is no longer built is
# no longer offered.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/programs ${SITE}/emulators)
file(COPY ${WEB}/index.html ${WEB}/page.css ${WEB}/page.js ${WEB}/dos_session.js ${WEB}/picture_scaling.js
          ${WEB}/key_codes.js ${LICENSE_FILE} DESTINATION ${SITE})
# The DOSBox backend and the package's licence. The DOSBox-X backend, the zip
# library (the page hands the emulator loose files, not a zipped bundle) and
# the debugging symbols stay out.
file(COPY ${EMULATORS}/dist/emulators.js ${EMULATORS}/dist/wdosbox.js ${EMULATORS}/dist/wdosbox.wasm ${EMULATORS}/LICENSE
     DESTINATION ${SITE}/emulators)

set(programs "")
foreach(dir IN LISTS PROGRAM_DIRS)
  file(GLOB found LIST_DIRECTORIES false ${dir}/*.COM ${dir}/*.EXE)
  list(APPEND programs ${found})
endforeach()
string(REPLACE "," ";" extra_programs "${EXTRA_PROGRAMS}")
list(APPEND programs ${extra_programs})
set(names "")
set(with_files "")
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME)
  file(COPY ${program} DESTINATION ${SITE}/programs)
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
