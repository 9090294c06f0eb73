# The programs built both for DOS and for the host, whose two runs must give
# the same: the one list of them, with their targets and DOS names.
# tests/dos/CMakeLists.txt builds the DOS programs and the tests that hold
# each against its host build; tests/dos/host_probe/ builds the host builds;
# the web page's tests take the frame probe's DOS names from here too.
#   gfx13_twin(<name> TARGETS <key>... NAMES <DOS name>... [FRAMES | DUMP] [TABLES] [ROUTED]
#              [FILES <data file>...])
# <name>.cpp (here) is built as <name>_<key> for each target of TARGETS, its
# DOS program named by NAMES in the same order. FRAMES: it writes frames,
# through frame_dump.cpp and the target's way of writing a file; DUMP: only
# the latter. TABLES: it reads tests/shared/'s tables. ROUTED: its host build's
# C library calls are routed to gfx13's, as a client's are. FILES (from here):
# data files beside both programs.
set(GFX13_TWINS "")
function(gfx13_twin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FRAMES;DUMP;TABLES;ROUTED" "" "TARGETS;NAMES;FILES")
  list(LENGTH arg_TARGETS targets)
  list(LENGTH arg_NAMES names)
  if(NOT targets EQUAL names OR targets EQUAL 0)
    message(FATAL_ERROR "gfx13_twin(${name}): ${targets} targets, ${names} DOS names")
  endif()
  set(GFX13_TWINS ${GFX13_TWINS} ${name} PARENT_SCOPE)
  foreach(field TARGETS NAMES FILES FRAMES DUMP TABLES ROUTED)
    set(GFX13_TWIN_${name}_${field} "${arg_${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

#          program           targets               DOS names
gfx13_twin(frame_probe       TARGETS pm32 large small int
                             NAMES   FPRBPM32.COM FPRBLRG.COM FPRBSML.COM FPRBINT.COM FRAMES)
gfx13_twin(bitmap_probe      TARGETS pm32 large int NAMES BMPRBPM.COM BMPRBLRG.COM BMPRBINT.COM FRAMES)
gfx13_twin(sprite_probe      TARGETS pm32 large int NAMES SPRPBPM.COM SPRPBLRG.COM SPRPBINT.COM FRAMES)
gfx13_twin(image_file_probe  TARGETS pm32 large int NAMES IMGFPPM.COM IMGFPLRG.COM IMGFPINT.COM FRAMES)
# The run-time a client program has on DOS.
gfx13_twin(format_table      TARGETS pm32 large int NAMES FMTPM32.COM FMTLRG.COM FMTINT.COM TABLES)
gfx13_twin(long_arithmetic   TARGETS pm32 large int NAMES LONGPM32.COM LONGLRG.COM LONGINT.COM TABLES)
gfx13_twin(string_functions  TARGETS pm32 large int NAMES STRPM32.COM STRLRG.COM STRINT.COM TABLES)
gfx13_twin(heap_probe        TARGETS pm32 large int NAMES HEAPPM32.COM HEAPLRG.COM HEAPINT.COM TABLES)
gfx13_twin(file_table        TARGETS pm32 large int NAMES FTABPM32.COM FTABLRG.COM FTABINT.COM TABLES)
# The C library; the math calls and strtod where there is floating point.
gfx13_twin(c_files           TARGETS pm32 large int NAMES CFILPM32.COM CFILLRG.COM CFILINT.COM TABLES ROUTED)
gfx13_twin(c_library_probe   TARGETS pm32 large int NAMES CLIBPM32.COM CLIBLRG.COM CLIBINT.COM TABLES ROUTED)
gfx13_twin(strtod_probe      TARGETS pm32 large     NAMES STODPM32.COM STODLRG.COM TABLES ROUTED)
gfx13_twin(math_probe        TARGETS pm32 large     NAMES MATHPM32.COM MATHLRG.COM TABLES ROUTED)
# The back buffer and text; DOS memory blocks on the real-mode targets; data
# files beside the program.
gfx13_twin(back_buffer_probe TARGETS pm32 large small int
                             NAMES   BBUFPM32.COM BBUFLRG.COM BBUFSML.COM BBUFINT.COM DUMP TABLES)
gfx13_twin(dos_memory_probe  TARGETS large small int NAMES MEMBLRG.COM MEMBSML.COM MEMBINT.COM)
gfx13_twin(data_file_probe   TARGETS large NAMES DATAPRB.COM FILES data_files/PROBE.DAT)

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
