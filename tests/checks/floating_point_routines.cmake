# The floating-point support routines a compiler calls where it may not use
# floating-point registers (clang under -mgeneral-regs-only, and gcc when it
# folds a conversion at -O2). An object that calls one does floating point.
#   floating_point_routines(<nm> <object or archive> <out-var>)
function(floating_point_routines nm file out)
  execute_process(COMMAND ${nm} -u ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${nm} failed on ${file}:\n${err}")
  endif()
  string(REGEX MATCHALL
    "__(add|sub|mul|div|neg|pow)[sdtx]f3|__(fix|fixuns)[sdtx]f[sdt]i|__float(un)?[sdt]i[sdtx]f|__(extend|trunc)[sdtx]f[sdtx]f2|__(eq|ne|lt|le|gt|ge|unord|cmp)[sdtx]f2"
    found "${symbols}")
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
