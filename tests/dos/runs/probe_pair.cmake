# A probe that writes a file, run on the host build and as a DOS program in
# DOSBox: included by the scripts that compare the two files. Makes WORK anew
# and leaves the files in WORK/host.bin and WORK/dos.bin.
#   run_probe_pair(<DOS file> [ARGS <argument>...])
# Without ARGS each probe is given the name of the file to write (the DOS
# program <DOS file>, 8.3); with ARGS both are given those and write
# <DOS file> in the folder they run in.
function(run_probe_pair dos_file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARGS")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/host)
  if(DEFINED arg_ARGS)
    set(host_args ${arg_ARGS})
    set(dos_args ${arg_ARGS})
  else()
    set(host_args ${WORK}/host/${dos_file})
    set(dos_args ${dos_file})
  endif()
  execute_process(COMMAND ${HOST_PROBE} ${host_args} WORKING_DIRECTORY ${WORK}/host TIMEOUT 120
    RESULT_VARIABLE host_status OUTPUT_VARIABLE host_out ERROR_VARIABLE host_err)
  if(NOT host_status EQUAL 0)
    message(FATAL_ERROR "the host probe exited with ${host_status}\n${host_out}${host_err}")
  endif()
  if(EXISTS ${WORK}/host/${dos_file})
    file(RENAME ${WORK}/host/${dos_file} ${WORK}/host.bin)
  endif()
  execute_process(COMMAND ${RUNNER} --headless --timeout 120 --collect ${dos_file}=${WORK}/dos.bin ${DOS_PROBE} ${dos_args}
    RESULT_VARIABLE dos_status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT dos_status EQUAL 0)
    message(FATAL_ERROR "the DOS probe exited with ${dos_status}\n${out}${err}")
  endif()
endfunction()
