# Runs one fuzzer for a bounded time from the seed corpus. New inputs go to a
# working corpus in the build tree, never into the seeds. A fault fails with the
# path of the input that reproduces it.
#   cmake -DFUZZER=<exe> -DSECONDS=<n> -DSEEDS=<dir> -DWORK=<dir> -P run_fuzzer.cmake
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(GLOB old_artifacts ${WORK}/artifacts/*)
if(old_artifacts)
  file(REMOVE ${old_artifacts})
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
file(WRITE ${WORK}/last_run.log "${out}${log}")
file(GLOB artifacts ${WORK}/artifacts/*)
if(NOT status EQUAL 0 OR artifacts)
  string(REGEX MATCH "[^\n]*(ERROR|gfx13 fuzz)[^\n]*" first_error "${log}")
  message(FATAL_ERROR "${FUZZER} found a fault (status ${status}): ${first_error}\n"
                      "reproducer: ${artifacts}\n"
                      "rerun: ${FUZZER} ${artifacts}\nfull log: ${WORK}/last_run.log")
endif()
string(REGEX MATCH "stat::number_of_executed_units: [0-9]+" runs "${log}")
message(STATUS "${FUZZER}: no fault in ${SECONDS} s, ${runs}")
