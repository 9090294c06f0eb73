# DOS programs in 32-bit protected mode under a DPMI host (target pm32).
include(${CMAKE_CURRENT_LIST_DIR}/dos-common.cmake)
