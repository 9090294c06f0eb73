# A test program built for the host and for DOS: both must print the same
# text (the DOS program's CR LF line ends read as LF) and exit with status 0.
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROGRAM=<host program> -DDOS_PROGRAM=<FILE.COM> -DWORK=<dir>
#         [-DARGS=<argument;...>] -P same_output.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The host program's drive C: is a folder of its own, as the DOS program's is.
file(MAKE_DIRECTORY ${WORK}/c)
execute_process(COMMAND ${CMAKE_COMMAND} -E env GFX13_DRIVE_C=${WORK}/c ${HOST_PROGRAM} ${ARGS} RESULT_VARIABLE host_status OUTPUT_FILE ${WORK}/host.txt ERROR_VARIABLE host_err)
if(NOT host_status EQUAL 0)
  message(FATAL_ERROR "the host program exited with ${host_status}\n${host_err}")
endif()
execute_process(COMMAND ${RUNNER} --headless --timeout 240 --output ${WORK}/dos_crlf.txt ${DOS_PROGRAM} ${ARGS}
  RESULT_VARIABLE dos_status ERROR_VARIABLE dos_err)
if(NOT dos_status EQUAL 0)
  message(FATAL_ERROR "the DOS program exited with ${dos_status}\n${dos_err}")
endif()
file(READ ${WORK}/dos_crlf.txt dos_text)
string(REPLACE "\r\n" "\n" dos_text "${dos_text}")
file(WRITE ${WORK}/dos.txt "${dos_text}")
# The host's emulated console passes on the CR LF a DOS program's line ends
# are made of; read as LF too.
file(READ ${WORK}/host.txt host_text)
string(REPLACE "\r\n" "\n" host_text "${host_text}")
file(WRITE ${WORK}/host.txt "${host_text}")
string(LENGTH "${host_text}" host_length)
if(host_length EQUAL 0)
  message(FATAL_ERROR "the host program printed nothing")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/host.txt ${WORK}/dos.txt RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff ${WORK}/host.txt ${WORK}/dos.txt OUTPUT_VARIABLE difference ERROR_QUIET)
  string(SUBSTRING "${difference}" 0 3000 difference)
  message(FATAL_ERROR "the DOS program printed other text than the host program (diff host DOS, kept in ${WORK}):\n${difference}")
endif()
message(STATUS "the same ${host_length} bytes")
file(REMOVE_RECURSE ${WORK})
