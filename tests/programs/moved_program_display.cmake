# A program moved out of its build, laid out as an install lays it out (the
# program in bin/, the display module in lib/gfx13/host/ beside it), loads that
# module, not the build's: its screenshot is written, and the loader's own
# account of the files it opened names the moved module.
#   cmake -DPROGRAM=<program> -DMODULE=<gfx13_display.so> -DWORK=<dir> -P moved_program_display.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin ${WORK}/lib/gfx13/host)
get_filename_component(name ${PROGRAM} NAME)
file(COPY ${PROGRAM} DESTINATION ${WORK}/bin)
file(COPY ${MODULE} DESTINATION ${WORK}/lib/gfx13/host)
set(shot ${WORK}/shot.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GFX13_DISPLAY GFX13_SCREENSHOT=${shot} LD_DEBUG=files
                        ${WORK}/bin/${name}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the moved program failed (${status}):\n${out}\n${err}")
endif()
if(NOT err MATCHES "file=${WORK}/bin/\\.\\./lib/gfx13/host/gfx13_display\\.so")
  string(REGEX MATCHALL "file=[^ ]*gfx13_display[^ ]*" loaded "${err}")
  message(FATAL_ERROR "the moved program did not load the module beside it in lib/gfx13/host (it loaded: ${loaded})")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot from the moved program:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
