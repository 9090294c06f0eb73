# The C++ headers the DPMI host's pc_constants.inc is generated from: every
# constant and layout that the nasm host shares with the C++ code.
# An installed gfx13 names where its headers went (GFX13_HEADER_ROOT).
if(GFX13_HEADER_ROOT)
  set(gfx13_source_root ${GFX13_HEADER_ROOT})
else()
  get_filename_component(gfx13_source_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
endif()
set(GFX13_DPMI_HOST_SHARED_HEADERS
  ${gfx13_source_root}/pc/constants.h
  ${gfx13_source_root}/pc/dpmi_host.h
  ${gfx13_source_root}/platform/registers.h
  ${gfx13_source_root}/platform/dos/cpu_check.h
  ${gfx13_source_root}/platform/dos/real_mode_exceptions.h)
set(GFX13_DPMI_HOST_INCLUDE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nasm_include_from_headers.cmake)
