# The DOS toolchain (dos.cmake) under the name clients of the pm32 target
# use; one DOS build tree builds every target.
include(${CMAKE_CURRENT_LIST_DIR}/dos.cmake)
