# The programs built both for DOS and for the host, whose two runs must give
# the same: the one list of them, with their targets and DOS names.
# tests/dos/CMakeLists.txt builds the DOS programs and the tests that hold
# each against its host build; tests/dos/host_probe/ builds the host builds;
# the web page's tests take the frame probe's DOS names from here too.
#   gfx13_twin(<name> TARGETS <key>... NAMES <key>=<DOS name>... [FRAMES | DUMP] [TABLES] [ROUTED]
#              [FILES <data file>...])
# <name>.cpp (here) is built as <name>_<key> for each target of TARGETS, its
# DOS program named as NAMES gives for that key. A twin for every target
# takes TARGETS from the target table (twins_all_targets): a target added there
# stops the configuration here until its twins have DOS names. FRAMES: it writes frames,
# through frame_dump.cpp and the target's way of writing a file; DUMP: only
# the latter. TABLES: it reads tests/shared/'s tables. ROUTED: its host build's
# C library calls are routed to gfx13's, as a client's are. FILES (from here):
# data files beside both programs.
set(GFX13_TWINS "")
get_property(twins_all_targets GLOBAL PROPERTY GFX13_TARGET_KEYS)
function(gfx13_twin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FRAMES;DUMP;TABLES;ROUTED" "" "TARGETS;NAMES;FILES")
  if(NOT arg_TARGETS)
    message(FATAL_ERROR "gfx13_twin(${name}): no TARGETS")
  endif()
  set(names "")
  foreach(key IN LISTS arg_TARGETS)
    set(dos_name "")
    foreach(pair IN LISTS arg_NAMES)
      if(pair MATCHES "^${key}=(.+)$")
        set(dos_name ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(NOT dos_name)
      message(FATAL_ERROR "gfx13_twin(${name}): no DOS name for the target ${key}")
    endif()
    list(APPEND names ${dos_name})
  endforeach()
  set(GFX13_TWINS ${GFX13_TWINS} ${name} PARENT_SCOPE)
  set(GFX13_TWIN_${name}_NAMES "${names}" PARENT_SCOPE)
  foreach(field TARGETS FILES FRAMES DUMP TABLES ROUTED)
    set(GFX13_TWIN_${name}_${field} "${arg_${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

#          program           targets                DOS names
gfx13_twin(frame_probe       TARGETS ${twins_all_targets}
                             NAMES   pm32=FPRBPM32.COM large=FPRBLRG.COM
                                     small=FPRBSML.COM int=FPRBINT.COM FRAMES)
gfx13_twin(bitmap_probe      TARGETS pm32 large int  NAMES pm32=BMPRBPM.COM large=BMPRBLRG.COM int=BMPRBINT.COM FRAMES)
gfx13_twin(sprite_probe      TARGETS pm32 large int  NAMES pm32=SPRPBPM.COM large=SPRPBLRG.COM int=SPRPBINT.COM FRAMES)
gfx13_twin(image_file_probe  TARGETS pm32 large int  NAMES pm32=IMGFPPM.COM large=IMGFPLRG.COM int=IMGFPINT.COM FRAMES)
# The run-time a client program has on DOS.
gfx13_twin(format_table      TARGETS pm32 large int  NAMES pm32=FMTPM32.COM large=FMTLRG.COM int=FMTINT.COM TABLES)
gfx13_twin(long_arithmetic   TARGETS pm32 large int  NAMES pm32=LONGPM32.COM large=LONGLRG.COM int=LONGINT.COM TABLES)
gfx13_twin(string_functions  TARGETS pm32 large int  NAMES pm32=STRPM32.COM large=STRLRG.COM int=STRINT.COM TABLES)
gfx13_twin(heap_probe        TARGETS pm32 large int  NAMES pm32=HEAPPM32.COM large=HEAPLRG.COM int=HEAPINT.COM TABLES)
gfx13_twin(file_table        TARGETS pm32 large int  NAMES pm32=FTABPM32.COM large=FTABLRG.COM int=FTABINT.COM TABLES)
# The C library; the math calls and strtod where there is floating point.
gfx13_twin(c_files           TARGETS pm32 large int  NAMES pm32=CFILPM32.COM large=CFILLRG.COM int=CFILINT.COM TABLES ROUTED)
gfx13_twin(c_library_probe   TARGETS pm32 large int  NAMES pm32=CLIBPM32.COM large=CLIBLRG.COM int=CLIBINT.COM TABLES ROUTED)
gfx13_twin(strtod_probe      TARGETS pm32 large      NAMES pm32=STODPM32.COM large=STODLRG.COM TABLES ROUTED)
gfx13_twin(math_probe        TARGETS pm32 large      NAMES pm32=MATHPM32.COM large=MATHLRG.COM TABLES ROUTED)
# The back buffer and text; DOS memory blocks on the real-mode targets; data
# files beside the program.
gfx13_twin(back_buffer_probe TARGETS ${twins_all_targets}
                             NAMES   pm32=BBUFPM32.COM large=BBUFLRG.COM
                                     small=BBUFSML.COM int=BBUFINT.COM DUMP TABLES)
gfx13_twin(dos_memory_probe  TARGETS large small int  NAMES large=MEMBLRG.COM small=MEMBSML.COM int=MEMBINT.COM)
gfx13_twin(data_file_probe   TARGETS large  NAMES large=DATAPRB.COM FILES data_files/PROBE.DAT)

# gfx13_twin_dos_name(<name> <key> <out-var>): the DOS name of <name>_<key>.
function(gfx13_twin_dos_name name key out)
  list(FIND GFX13_TWIN_${name}_TARGETS ${key} index)
  if(index LESS 0)
    message(FATAL_ERROR "the twin ${name} is not built for ${key}")
  endif()
  list(GET GFX13_TWIN_${name}_NAMES ${index} dos_name)
  set(${out} ${dos_name} PARENT_SCOPE)
endfunction()

# gfx13_twin_sources(<name> <file writer> <out-var>): the sources of <name>,
# with <file writer> (dump_file_host.cpp, _dos.cpp or _pm32.cpp) where it
# writes a file, each with its path.
function(gfx13_twin_sources name writer out)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(sources ${here}/${name}.cpp)
  if(GFX13_TWIN_${name}_FRAMES)
    list(APPEND sources ${here}/frame_dump.cpp ${here}/${writer})
  elseif(GFX13_TWIN_${name}_DUMP)
    list(APPEND sources ${here}/${writer})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gfx13_twin_files(<name> <out-var>): its data files, each with its path.
function(gfx13_twin_files name out)
  set(files ${GFX13_TWIN_${name}_FILES})
  list(TRANSFORM files PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
