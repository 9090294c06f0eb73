# tools/run-in-dosbox on programs DOSBox really runs: standard output and
# standard error each to their own stream, the exact exit status, and a
# failure with a reason where DOS could not start the program, where it never
# ended, or where a file to collect was not written (the caller's file left
# as it was).
#   cmake -DRUNNER=<run-in-dosbox> -DBOTH=<BOTH.COM> -DHUGE=<HUGE.EXE>
#         -DHANG=<HANG.COM> -DWORK=<dir> -P run_in_dosbox_runs.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../checks/case_checks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/notes.txt "mine\n")
set(failures "")

# Each row: a name, the expected status, output, standard error (regular
# expressions matched against the whole text, CR LF read as LF), then the
# arguments; separated by "@@".
set(rows
  "both streams@@200@@^to standard output\n one two$@@^to standard error\n$@@${BOTH}@@one@@two"
  "refused by DOS@@125@@^$@@DOS could not start HUGE.EXE: not enough memory@@${HUGE}"
  "never ends@@125@@^$@@timed out after 5s running HANG.COM@@--timeout@@5@@${HANG}"
  "file to collect not written@@125@@^to standard output\n$@@wrote no NOPE.TXT@@--collect@@NOPE.TXT=${WORK}/notes.txt@@${BOTH}"
)
foreach(row IN LISTS rows)
  string(REPLACE "@@" ";" fields "${row}")
  list(POP_FRONT fields case expected_status expected_out expected_err)
  execute_process(COMMAND ${RUNNER} --headless ${fields}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  expect_status(failures "${case}" "${status}" ${expected_status} "${err}")
  expect_match(failures "${case}" "standard output" "${out}" "${expected_out}")
  expect_match(failures "${case}" "standard error" "${err}" "${expected_err}")
endforeach()
expect_file_kept(failures ${WORK}/notes.txt "mine\n" "--collect of a file the program never wrote")
fail_on_failures("${failures}")
