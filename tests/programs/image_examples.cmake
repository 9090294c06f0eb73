# The examples that read and write image files, on the host over the
# emulated DOS's drive C: (a fresh folder): sprites draws its sheet, viewer
# shows a file made apart from the library and writes its screenshot, which
# viewer shows again as the same screen, and mouse_paint saves with F2 what it
# loads when named on its command line. A bad file ends viewer with its reason.
#   cmake -DSPRITES=<exe> -DVIEWER=<exe> -DPAINT=<exe> -DSHEET=<SPRITES.PCX> -DFIXTURE=<file.bmp>
#         -DWORK=<dir> -P image_examples.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drive)
file(COPY_FILE ${SHEET} ${WORK}/drive/SPRITES.PCX)
file(COPY_FILE ${FIXTURE} ${WORK}/drive/PIC.BMP)
file(WRITE ${WORK}/drive/BAD.PCX "not a picture")

# run(<name> <expected output> <expected status> <settings> <program> <argument>...)
function(run name expected expected_status settings)
  string(REPLACE "|" ";" settings "${settings}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          GFX13_DRIVE_C=${WORK}/drive ${settings} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL expected_status OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${name}: exit status ${status} (expected ${expected_status}), printed:\n${out}${err}\n"
                        "expected:\n${expected}")
  endif()
endfunction()

run(sprites "sprites: 75 frames\n" 0 "GFX13_SCREENSHOT=${WORK}/sprites.png" ${SPRITES} --frames 75)
if(NOT EXISTS ${WORK}/sprites.png)
  message(FATAL_ERROR "sprites wrote no screenshot")
endif()

run(viewer "viewer: PIC.BMP, 37 x 11\nviewer: the screen written to VIEWSHOT.PCX\n" 0
    "GFX13_SCREENSHOT=${WORK}/first.png" ${VIEWER} PIC.BMP --frames 3)
file(RENAME ${WORK}/drive/VIEWSHOT.PCX ${WORK}/drive/FIRST.PCX)
run(viewer_of_its_screenshot "viewer: FIRST.PCX, 320 x 200\nviewer: the screen written to VIEWSHOT.PCX\n" 0
    "GFX13_SCREENSHOT=${WORK}/second.png" ${VIEWER} FIRST.PCX --frames 3)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.png ${WORK}/second.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the screenshot shown again is not the screen it was taken of")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/drive/FIRST.PCX ${WORK}/drive/VIEWSHOT.PCX
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the screenshot of the screenshot is not the same file")
endif()
run(viewer_of_a_bad_file "viewer: BAD.PCX: not a file of this format\n" 1 "" ${VIEWER} BAD.PCX --frames 3)
run(viewer_of_no_file "viewer: NONE.BMP: the file could not be opened, read or written\n" 1 "" ${VIEWER} NONE.BMP)

run(mouse_paint_saves "key scan 60 char 0\nsaved PAINT.PCX\nkey scan 1 char 27\nmouse_paint: bye\n" 0
    "GFX13_KEYS=F2 Esc" ${PAINT} --frames 30)
run(mouse_paint_loads "loaded PAINT.PCX\nkey scan 1 char 27\nmouse_paint: bye\n" 0 "GFX13_KEYS=Esc" ${PAINT} PAINT.PCX --frames 30)
run(viewer_of_the_painting "viewer: PAINT.PCX, 320 x 185\nviewer: the screen written to VIEWSHOT.PCX\n" 0 ""
    ${VIEWER} PAINT.PCX --frames 3)
file(REMOVE_RECURSE ${WORK})
