# DOS programs in 16-bit real mode (targets large, small and int), .COM files.
include(${CMAKE_CURRENT_LIST_DIR}/dos-common.cmake)
