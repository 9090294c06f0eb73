# gfx13_dpmi_host_program(<executable> <program> <host>)
#
# The DOS program file of a pm32 executable: the DPMI host (<host>, nasm
# source) as an .EXE whose load module is the host alone, followed by the
# linked image as flat binary, which the host reads into memory above 1 MB.
# One file that DOS starts like any other, under whichever name it is given.
find_program(GFX13_NASM nasm REQUIRED)

function(gfx13_dpmi_host_program executable program host)
  get_filename_component(host_dir ${host} DIRECTORY)
  file(GLOB host_sources ${host_dir}/*.asm ${host_dir}/*.inc)
  # A change of the host relinks the program, which runs the steps below again.
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${host_sources})
  set(image $<TARGET_FILE:${executable}>.image)
  get_filename_component(name ${program} NAME)
  add_custom_command(TARGET ${executable} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<PATH:GET_PARENT_PATH,${program}>
    COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${executable}> ${image}
    COMMAND ${GFX13_NASM} -f bin -I ${host_dir}/ "-DPROGRAM_IMAGE=\"${image}\"" -o ${program} ${host}
    COMMENT "DOS program ${name} (DPMI host and 32-bit image)"
    VERBATIM)
endfunction()
