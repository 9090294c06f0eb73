# A program's data files, named by gfx13_dos_program(FILES): each lies beside
# the host program and beside the DOS program, and the build's list names
# them. The host program, run in its folder (drive C: is the current
# directory), and the DOS program, given the files and a folder by
# run-in-dosbox --file, print the same, and the file each writes is the same
# (the DOS one brought back by --collect).
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROGRAM=<host program> -DDOS_PROGRAM=<FILE.COM> -DFILES=<file;...>
#         -DFOLDER=<folder> -DLIST=<the build's list of the files> -DWORK=<dir> -P data_files.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(host_dir ${HOST_PROGRAM} DIRECTORY)
get_filename_component(dos_dir ${DOS_PROGRAM} DIRECTORY)
set(file_options "")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  foreach(dir ${host_dir} ${dos_dir})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${dir}/${name} RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${name} is not beside the program in ${dir}")
    endif()
  endforeach()
  list(APPEND file_options --file ${file})
endforeach()
file(STRINGS ${LIST} listed)
if(NOT listed STREQUAL FILES)
  message(FATAL_ERROR "the build's list ${LIST} names '${listed}', not '${FILES}'")
endif()

# The host program in a copy of its folder, so that the run leaves the build as it was.
file(MAKE_DIRECTORY ${WORK}/host)
file(COPY ${HOST_PROGRAM} ${FILES} ${FOLDER} DESTINATION ${WORK}/host)
get_filename_component(host_name ${HOST_PROGRAM} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GFX13_DRIVE_C ./${host_name} folder
  WORKING_DIRECTORY ${WORK}/host RESULT_VARIABLE host_status OUTPUT_FILE ${WORK}/host.txt ERROR_VARIABLE host_err)
if(NOT host_status EQUAL 0)
  message(FATAL_ERROR "the host program exited with ${host_status}\n${host_err}")
endif()
execute_process(COMMAND ${RUNNER} --headless --timeout 120 ${file_options} --file ${FOLDER}
  --collect copy.dat=${WORK}/dos_copy.dat --output ${WORK}/dos_crlf.txt ${DOS_PROGRAM} folder
  RESULT_VARIABLE dos_status ERROR_VARIABLE dos_err)
if(NOT dos_status EQUAL 0)
  message(FATAL_ERROR "the DOS program exited with ${dos_status}\n${dos_err}")
endif()
file(READ ${WORK}/dos_crlf.txt dos_text)
string(REPLACE "\r\n" "\n" dos_text "${dos_text}")
file(READ ${WORK}/host.txt host_text)
if(NOT host_text STREQUAL dos_text OR host_text STREQUAL "")
  message(FATAL_ERROR "the host program printed\n${host_text}\nthe DOS program\n${dos_text}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/host/COPY.DAT ${WORK}/dos_copy.dat RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "COPY.DAT differs between the host run and the DOS run (kept in ${WORK})")
endif()
message(STATUS "the same output:\n${host_text}")
file(REMOVE_RECURSE ${WORK})
