# A probe that writes a file, run on the host build and as a DOS program in
# DOSBox: included by the scripts that compare the two files. Makes WORK anew
# and leaves the files in WORK/host.bin and WORK/dos.bin; the DOS program
# writes `dos_name` (8.3), named by its first argument.
macro(run_probe_pair dos_name)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${HOST_PROBE} ${WORK}/host.bin RESULT_VARIABLE host_status)
  if(NOT host_status EQUAL 0)
    message(FATAL_ERROR "the host probe exited with ${host_status}")
  endif()
  execute_process(COMMAND ${RUNNER} --headless --timeout 120 --collect ${dos_name}=${WORK}/dos.bin ${DOS_PROBE} ${dos_name}
    RESULT_VARIABLE dos_status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT dos_status EQUAL 0)
    message(FATAL_ERROR "the DOS probe exited with ${dos_status}\n${out}${err}")
  endif()
endmacro()
