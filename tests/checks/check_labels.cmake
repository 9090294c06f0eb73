# Every test carries a label, and only labels of the kinds the project runs
# (tests/README.md): `ctest -L <label>` is how one kind is run, so a test
# without one, or with a misspelt one, would run under no label at all.
# ctest itself answers: -LE lists the tests with no known label, and
# --print-labels every label in use.
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P check_labels.cmake
# Names every test that fails, not just the first; no tests at all fails too.
cmake_minimum_required(VERSION 3.25)
set(kinds unit window client dos web check fuzz)
list(JOIN kinds "|" kind_pattern)

# The names of the tests `ctest -N <arguments>` lists.
function(listed_tests out)
  execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -N ${ARGN}
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}:\n${errors}")
  endif()
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
  list(TRANSFORM lines REPLACE "^Test +#[0-9]+: " "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

listed_tests(all)
if(NOT all)
  message(FATAL_ERROR "no tests in ${BUILD_DIR}: a check over nothing would pass whatever it did")
endif()

set(faults "")
listed_tests(unlabelled -LE "^(${kind_pattern})$")
foreach(name IN LISTS unlabelled)
  string(APPEND faults "${name}: no label of a known kind\n")
endforeach()

execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --print-labels OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not print the labels of ${BUILD_DIR}")
endif()
string(REGEX REPLACE "^.*All Labels:\n" "" printed "${printed}")
string(REGEX MATCHALL "[^\n]+" labels "${printed}")
list(TRANSFORM labels STRIP)
foreach(label IN LISTS labels)
  if(NOT label IN_LIST kinds)
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" label_pattern "${label}")
    listed_tests(holders -L "^${label_pattern}$")
    foreach(name IN LISTS holders)
      string(APPEND faults "${name}: no such label \"${label}\"\n")
    endforeach()
  endif()
endforeach()

if(faults)
  list(JOIN kinds ", " kind_list)
  message(FATAL_ERROR "tests without a known label (${kind_list}):\n${faults}")
endif()
list(LENGTH all count)
message(STATUS "${count} tests, each with a known label")
