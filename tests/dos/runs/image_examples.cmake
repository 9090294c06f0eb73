# The examples with image files in DOSBox, their data put beside them: sprites
# draws its sheet for its frames, and viewer shows the sheet and writes its
# screenshot, which must be the very file the host build of viewer writes.
#   cmake -DRUNNER=<run-in-dosbox> -DSPRITES=<SPRITES.COM> -DVIEWER=<VIEWER.COM>
#         -DHOST_VIEWER=<host viewer> -DSHEET=<SPRITES.PCX> -DWORK=<dir> -P image_examples.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/host)
file(COPY_FILE ${SHEET} ${WORK}/host/SPRITES.PCX)

execute_process(COMMAND ${RUNNER} --headless --timeout 120 --file ${SHEET} ${SPRITES} --frames 70
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT status EQUAL 0 OR NOT out STREQUAL "sprites: 70 frames\n")
  message(FATAL_ERROR "sprites in DOSBox: exit status ${status}, printed:\n${out}${err}")
endif()

set(expected "viewer: SPRITES.PCX, 128 x 64\nviewer: the screen written to VIEWSHOT.PCX\n")
execute_process(COMMAND ${RUNNER} --headless --timeout 120 --file ${SHEET} --collect VIEWSHOT.PCX=${WORK}/dos.pcx
                        ${VIEWER} SPRITES.PCX --frames 3
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "viewer in DOSBox: exit status ${status}, printed:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env GFX13_DRIVE_C=${WORK}/host ${HOST_VIEWER} SPRITES.PCX --frames 3
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "viewer on the host: exit status ${status}, printed:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/host/VIEWSHOT.PCX ${WORK}/dos.pcx RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "viewer's screenshot in DOSBox is not the host's")
endif()
file(REMOVE_RECURSE ${WORK})
