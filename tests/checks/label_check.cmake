# The check that every test of this build carries a known label
# (check_labels.cmake), added by each folder that holds a build's tests.
#   gfx13_add_label_check(<test name> <label>...)
function(gfx13_add_label_check name)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_labels.cmake)
  set_tests_properties(${name} PROPERTIES LABELS "${ARGN}")
endfunction()
