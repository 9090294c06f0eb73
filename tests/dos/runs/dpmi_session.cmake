# Runs several DOS programs one after the other in one DOSBox session and
# checks what each printed and its exit status: a program that leaves DOS
# damaged shows up in the steps after it.
#
#   cmake -DFILES=<files to copy to C:\> -DSTEPS=<n> [-DCYCLES=<setting>] [-DMEMSIZE=<MB>]
#         [-DTIMEOUT=<s>] [-DSOUND_BLASTER_IRQ=<n>] [-DXMS=false] -DSTEP1=<command line> -DSTATUS1=<exit status>
#         [-DOUTPUT1=<regex> [-DSAME_GROUPS1=1] | -DEXPECTED1=<file>] [-DSAME_AS1=<step>] ... -P dpmi_session.cmake
#
# OUTPUTk is matched against the output with CR LF turned into LF; with
# SAME_GROUPSk its first two groups must be equal text. EXPECTEDk holds the
# exact output instead. With SAME_ASk the output must also be step SAME_ASk's,
# exactly.
if(NOT CYCLES)
  set(CYCLES "fixed 20000")
endif()
if(NOT MEMSIZE)
  set(MEMSIZE 16)
endif()
if(NOT TIMEOUT)
  set(TIMEOUT 120)
endif()
if(NOT SOUND_BLASTER_IRQ)
  set(SOUND_BLASTER_IRQ 7)
endif()
if(NOT DEFINED XMS)
  set(XMS true)                 # false: no XMS driver, the BIOS's extended memory only
endif()
find_program(DOSBOX dosbox REQUIRED)
find_program(TIMEOUT_COMMAND timeout REQUIRED)

string(RANDOM LENGTH 12 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 tag)
set(work "$ENV{TMPDIR}")
if(NOT work)
  set(work /tmp)
endif()
set(work "${work}/gfx13-dpmi-${tag}")
file(MAKE_DIRECTORY "${work}/c" "${work}/home")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  string(TOUPPER "${name}" name)
  file(COPY_FILE "${file}" "${work}/c/${name}")
endforeach()

# The exit status: `if errorlevel N` holds for every N up to it, so the status
# is the number of lines written. (DOSBox creates a redirect's file even where
# the condition is false: appending keeps what the true ones wrote.)
set(batch "@echo off\r\n")
foreach(k RANGE 1 ${STEPS})
  string(APPEND batch "${STEP${k}} > OUT${k}.TXT\r\n")
  foreach(n RANGE 1 255)
    string(APPEND batch "if errorlevel ${n} echo ${n}>>ST${k}.TXT\r\n")
  endforeach()
endforeach()
string(APPEND batch "exit\r\n")
file(WRITE "${work}/c/RUN.BAT" "${batch}")
file(WRITE "${work}/dosbox.conf" "[sdl]\noutput=surface\n[dosbox]\nmemsize=${MEMSIZE}\n[cpu]\ncore=normal\ncycles=${CYCLES}\n"
  "[dos]\nems=false\nxms=${XMS}\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n"
  "[sblaster]\nirq=${SOUND_BLASTER_IRQ}\n"
  "[autoexec]\nmount c \"${work}/c\"\nc:\nRUN.BAT\nexit\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${work}/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          ${TIMEOUT_COMMAND} ${TIMEOUT} ${DOSBOX} -conf ${work}/dosbox.conf -noconsole -exit
  RESULT_VARIABLE dosbox_status OUTPUT_VARIABLE dosbox_log ERROR_VARIABLE dosbox_log)

set(failures "")
if(NOT dosbox_status EQUAL 0)
  string(APPEND failures "DOSBox failed or timed out (${dosbox_status}):\n${dosbox_log}\n")
endif()
foreach(k RANGE 1 ${STEPS})
  set(output "(no output file)")
  if(EXISTS "${work}/c/OUT${k}.TXT")
    file(READ "${work}/c/OUT${k}.TXT" output)
    string(REPLACE "\r\n" "\n" output "${output}")
  endif()
  set(status 0)
  if(EXISTS "${work}/c/ST${k}.TXT")
    file(STRINGS "${work}/c/ST${k}.TXT" lines)
    list(LENGTH lines status)
  endif()
  set(problem "")
  if(NOT status EQUAL STATUS${k})
    string(APPEND problem "  exit status ${status}, expected ${STATUS${k}}\n")
  endif()
  if(EXPECTED${k})
    file(READ "${EXPECTED${k}}" expected)
    if(NOT output STREQUAL expected)
      string(APPEND problem "  output differs from ${EXPECTED${k}}; expected:\n${expected}")
    endif()
  elseif(DEFINED OUTPUT${k} AND NOT output MATCHES "${OUTPUT${k}}")
    string(APPEND problem "  output does not match ${OUTPUT${k}}\n")
  elseif(SAME_GROUPS${k} AND NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
    string(APPEND problem "  '${CMAKE_MATCH_1}' and '${CMAKE_MATCH_2}' differ\n")
  endif()
  set(output${k} "${output}")
  if(SAME_AS${k} AND NOT output STREQUAL output${SAME_AS${k}})
    string(APPEND problem "  output differs from step ${SAME_AS${k}}'s:\n${output${SAME_AS${k}}}")
  endif()
  message("step ${k}: ${STEP${k}} (exit status ${status})\n${output}")
  if(problem)
    string(APPEND failures "step ${k}, ${STEP${k}}:\n${problem}")
  endif()
endforeach()

if(NOT DEFINED ENV{KEEP_DOSBOX_DIR})
  file(REMOVE_RECURSE "${work}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
