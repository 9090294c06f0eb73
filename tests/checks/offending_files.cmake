# A check over files that names every file it faults, not just the first:
#   fail_on_offending_files(<finder> <what> <file>...)
# calls <finder>(<file> <out-var>) for each file; a file for which it finds
# anything is an offender, and the check fails with all of them under <what>.
# No file at all fails too: a check over nothing would pass whatever it did.
function(fail_on_offending_files finder what)
  if(NOT ARGN)
    message(FATAL_ERROR "${what}: no files to check")
  endif()
  set(offenders "")
  foreach(file IN LISTS ARGN)
    cmake_language(CALL ${finder} ${file} found)
    if(found)
      list(APPEND offenders "${file}: ${found}")
    endif()
  endforeach()
  if(offenders)
    list(JOIN offenders "\n" text)
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
  list(LENGTH ARGN count)
  message(STATUS "${count} files checked")
endfunction()
