# Runs a fuzzer built with a planted fault for a fixed number of inputs from
# the seeds (the same inputs every time: a fixed seed, no working corpus
# carried over) and fails unless it finds the fault.
#   cmake -DFUZZER=<exe> -DRUNS=<n> -DSEEDS=<dir> -DWORK=<dir> -P finds_planted_fault.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
file(WRITE ${WORK}/last_run.log "${out}${log}")
string(REGEX MATCH "gfx13 fuzz[^\n]*" finding "${log}")
if(status EQUAL 0 OR NOT finding)
  message(FATAL_ERROR "${FUZZER} did not find its planted fault in ${RUNS} runs (status ${status}); log: ${WORK}/last_run.log")
endif()
string(REGEX MATCH "#[0-9]+[^\n]*" at "${log}")
message(STATUS "found: ${finding}")
