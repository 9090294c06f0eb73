# gfx13_dpmi_host_program(<executable> <program> <host>)
#
# The DOS program file of a pm32 executable: the DPMI host (<host>, nasm
# source) as an .EXE whose load module is the host alone, followed by the
# linked image as flat binary, which the host reads into memory above 1 MB.
# One file that DOS starts like any other, under whichever name it is given.
# nasm is looked for only here, when a pm32 program is made: a build of
# real-mode programs alone does without it.

# The numbers and layouts the host shares with the C++ code, from their C++
# headers (cmake/nasm_include_from_headers.cmake), as pc_constants.inc in
# the folder the global property GFX13_DPMI_HOST_GENERATED_DIR names (global,
# since a client assembles the host from its own directories); every assembly
# of the host adds that folder to its include path. Made when the build is
# configured, and again whenever one of the headers changes.
include(${CMAKE_CURRENT_LIST_DIR}/dpmi_host_shared_headers.cmake)
set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/dpmi_host)
set_property(GLOBAL PROPERTY GFX13_DPMI_HOST_GENERATED_DIR ${generated_dir})
execute_process(
  COMMAND ${CMAKE_COMMAND} "-DHEADERS=${GFX13_DPMI_HOST_SHARED_HEADERS}"
          -DOUTPUT=${generated_dir}/pc_constants.inc -DROOT=${gfx13_source_root} -P ${GFX13_DPMI_HOST_INCLUDE_SCRIPT}
  RESULT_VARIABLE generated ERROR_VARIABLE generation_errors)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "the DPMI host's shared constants:\n${generation_errors}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${GFX13_DPMI_HOST_SHARED_HEADERS} ${GFX13_DPMI_HOST_INCLUDE_SCRIPT})

function(gfx13_dpmi_host_program executable program host)
  find_program(GFX13_NASM nasm)
  if(NOT GFX13_NASM)
    gfx13_part_required("pm32 programs" nasm "no DPMI host to carry them" nasm)
    return()
  endif()
  get_filename_component(host_dir ${host} DIRECTORY)
  file(GLOB host_sources ${host_dir}/*.asm ${host_dir}/*.inc)
  get_property(generated_dir GLOBAL PROPERTY GFX13_DPMI_HOST_GENERATED_DIR)
  # A change of the host relinks the program, which runs the steps below again.
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${host_sources}
    ${generated_dir}/pc_constants.inc)
  set(image $<TARGET_FILE:${executable}>.image)
  get_filename_component(name ${program} NAME)
  add_custom_command(TARGET ${executable} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<PATH:GET_PARENT_PATH,${program}>
    COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${executable}> ${image}
    COMMAND ${GFX13_NASM} -f bin -I ${host_dir}/ -I ${generated_dir}/ "-DPROGRAM_IMAGE=\"${image}\""
            -o ${program} ${host}
    COMMENT "DOS program ${name} (DPMI host and 32-bit image)"
    VERBATIM)
endfunction()
