# The examples whose final frames the host and DOS builds must agree on: each
# runs a fixed number of frames, with the keys it is typed (BIOS words, "-" for
# none; a key ends gallery and palette_cycle at once). "/" separates the items
# of a field. Read by tests/dos and by the host twins in host_probe.
#                          run                example        DOS name     arguments     keys
set(GFX13_FINAL_FRAME_RUNS gallery            gallery        FFGALL.COM   --frames/10   -
                           palette_cycle      palette_cycle  FFPALC.COM   --frames/40   -
                           palette_cycle_key  palette_cycle  FFPALK.COM   --frames/40   0x1E61
                           mouse_paint        mouse_paint    FFPAINT.COM  --frames/20   0x2E63/0x4BE0/0x1265
                           mouse_paint_save   mouse_paint    FFPSAVE.COM  --frames/20   0x2E63/0x3C00)

# gfx13_final_frame_twin(<target name> <example> <keys> <dump file>): the
# example's own source with the hook that types its keys and writes FRAME.BIN.
include(${GFX13_SOURCE_DIR}/examples/examples.cmake)
function(gfx13_final_frame_twin twin example keys dump_file)
  gfx13_example_target(key ${example})
  set(key_list "")
  if(NOT keys STREQUAL "-")
    string(REPLACE "/" "," key_list ",${keys}")
  endif()
  set(store_key_form_pm32 pm32)
  set(store_key_form_large real_mode)
  set(store_key_form_small real_mode)
  set(store_key_form_int int)
  set(here ${GFX13_SOURCE_DIR}/tests/dos)
  # The example's own calls of the C library reach the emulated DOS, as the
  # example's do; the frame dump writes the host's file.
  add_library(${twin}_example OBJECT ${GFX13_SOURCE_DIR}/examples/${example}.cpp)
  target_link_libraries(${twin}_example PRIVATE gfx13::${key})
  gfx13_c_library(${twin}_example)
  add_executable(${twin} $<TARGET_OBJECTS:${twin}_example> ${here}/twins/final_frame_hook.cpp ${here}/twins/frame_dump.cpp
                 ${here}/twins/store_key_${store_key_form_${key}}.cpp ${here}/${dump_file})
  target_include_directories(${twin} PRIVATE ${here}/twins)
  target_compile_definitions(${twin} PRIVATE "GFX13_FINAL_FRAME_KEYS=${key_list}")
  target_link_libraries(${twin} PRIVATE gfx13::${key})
  target_link_options(${twin} PRIVATE -Wl,--wrap=set_textmode -Wl,--wrap=set_mode13)
endfunction()
