# The layers, lowest first: the PC's own numbers (pc/), the emulated PC (emu/),
# the platform layer (platform/), the drivers (mouse/, keyboard/, meminfo/,
# timer/, speaker/), the library (gfx13/) and the programs. A layer includes
# only itself and the layers below it; the one way up is the host platform's,
# into the emulated PC it runs on. The drivers, the library and the programs
# reach the machine only through the platform layer: nothing in them includes
# the emulated PC, nor the display that looks at it.
# Inside the emulated PC the same holds by kind: the chips (emu/chips/) know
# nothing of the firmware over them, the BIOS (emu/bios/) nothing of DOS and
# its drivers (emu/dos/), and none of them the stand-ins outside the PC
# (emu/outside/: the scripted keys, the sound file); the machine at emu/
# itself plugs them all together.
#   cmake -DSOURCE_DIR=<repo> -P check_seams.cmake
set(include_regex "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(offenders "")

# check(<regex of what may not follow the include's quote> <glob>...)
function(check forbidden)
  file(GLOB_RECURSE files ${ARGN})
  foreach(f IN LISTS files)
    file(STRINGS ${f} hits REGEX "${include_regex}(${forbidden})")
    if(hits)
      list(APPEND offenders "${f}: ${hits}")
    endif()
  endforeach()
  set(offenders "${offenders}" PARENT_SCOPE)
endfunction()
function(check_folder dir forbidden)
  check("${forbidden}" ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  set(offenders "${offenders}" PARENT_SCOPE)
endfunction()

set(drivers "mouse|keyboard|meminfo|timer|speaker")
set(above_drivers "gfx13|programs|examples|display")
set(above_platform "${drivers}|${above_drivers}")
check_folder(pc "(emu|platform|${above_platform})/")
check_folder(emu "(platform|${above_platform})/")
check_folder(emu/chips "emu/(bios|dos|outside)/")
check_folder(emu/bios "emu/(dos|outside)/")
check_folder(emu/dos "emu/outside/")
# The host platform alone may include emu/.
check_folder(platform/host "(${above_platform})/")
file(GLOB_RECURSE platform_files ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
list(FILTER platform_files EXCLUDE REGEX "/platform/host/")
if(platform_files)
  check("(emu|${above_platform})/" ${platform_files})
endif()
string(REPLACE "|" ";" driver_folders "${drivers}")
foreach(dir IN LISTS driver_folders)
  check_folder(${dir} "(emu|platform/host|${above_drivers})/")
endforeach()
check_folder(gfx13 "(emu|platform/host|programs|examples|display)/")
foreach(dir programs examples)
  check_folder(${dir} "(emu|platform/host|display)/")
endforeach()

if(offenders)
  # One line each, unwrapped, so that a reader (and the check's own test) sees
  # file and include together.
  list(JOIN offenders "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "an include runs from a lower layer up, or past the platform layer")
endif()
