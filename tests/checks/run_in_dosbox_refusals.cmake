# tools/run-in-dosbox refuses what it cannot run faithfully: each row is one
# bad command line, which must end with status 2 and a reason on standard
# error, before any DOSBox starts.
#   cmake -DRUNNER=<run-in-dosbox> -DWORK=<dir> -P run_in_dosbox_refusals.cmake
include(${CMAKE_CURRENT_LIST_DIR}/case_checks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/FOLDER.COM)
file(WRITE ${WORK}/GOOD.COM "ret")
file(WRITE ${WORK}/EMPTY.COM "")
file(WRITE ${WORK}/LONGNAME1.COM "ret")
file(WRITE ${WORK}/NOTES.TXT "ret")
file(WRITE ${WORK}/TINY.EXE "MZ")
string(REPEAT "A" 65281 over_limit)
file(WRITE ${WORK}/BIG.COM "${over_limit}")
string(REPEAT "A" 65280 at_limit)
file(WRITE ${WORK}/FULL.COM "${at_limit}")
# Some other file the caller owns, which a --collect of a file the program
# never writes must leave alone.
file(WRITE ${WORK}/notes.txt "mine\n")
# Data files: one with the program's name, a folder holding a name DOS cannot
# hold, one holding two names that are one to DOS, a link.
file(WRITE ${WORK}/other/GOOD.COM "ret")
file(WRITE ${WORK}/DATA/longfilename.txt "x")
file(WRITE ${WORK}/CLASH/a.txt "x")
file(WRITE ${WORK}/CLASH/A.TXT "x")
file(CREATE_LINK ${WORK}/NOTES.TXT ${WORK}/LINK.TXT SYMBOLIC)

# Each row: a name, the expected reason (a regular expression), then the
# arguments, separated by "@@".
set(rows
  "missing file@@no such file@@${WORK}/NOPE.COM"
  "directory@@not a regular file@@${WORK}/FOLDER.COM"
  "empty file@@empty file@@${WORK}/EMPTY.COM"
  "over the .COM limit@@65281 bytes, over the 65,280@@${WORK}/BIG.COM"
  "name not 8.3@@not a DOS program name@@${WORK}/LONGNAME1.COM"
  "not a program@@not a DOS program name@@${WORK}/NOTES.TXT"
  ".EXE shorter than its header@@too short for an .EXE header@@${WORK}/TINY.EXE"
  "no program@@usage@@--headless"
  "--cycles without value@@--cycles needs a value@@--cycles"
  "--memsize without value@@--memsize needs a value@@--memsize"
  "--timeout without value@@--timeout needs a value@@--timeout"
  "--collect without value@@--collect needs a value@@--collect"
  "--output without value@@--output needs a value@@--headless@@--output"
  "--run-first without value@@--run-first needs a value@@--run-first"
  "--cycles garbage@@--cycles garbage: expected@@--cycles@@garbage@@${WORK}/GOOD.COM"
  "--keys without a run of its own@@--keys types into a window of the run's own: it needs --headless@@--keys@@a@@${WORK}/GOOD.COM"
  "--keys with a key there is none of@@--keys: no such key: \"F13\"@@--headless@@--keys@@a F13 Esc@@${WORK}/GOOD.COM"
  "--keys with a retrace before the last@@--keys: @5: expected @N@@--headless@@--keys@@@10 a @5 b@@${WORK}/GOOD.COM"
  "--cycles letter O for zero@@--cycles fixed 8000O: expected@@--cycles@@fixed 8000O@@${WORK}/GOOD.COM"
  "--cycles fixed 0@@--cycles fixed 0: expected@@--cycles@@fixed 0@@${WORK}/GOOD.COM"
  "--cycles negative@@--cycles -5: expected@@--cycles@@-5@@${WORK}/GOOD.COM"
  "--memsize lots@@--memsize lots: expected@@--memsize@@lots@@${WORK}/GOOD.COM"
  "--memsize 0@@--memsize 0: expected@@--memsize@@0@@${WORK}/GOOD.COM"
  "--memsize 64@@--memsize 64: expected@@--memsize@@64@@${WORK}/GOOD.COM"
  "--timeout 0@@--timeout 0: expected@@--timeout@@0@@${WORK}/GOOD.COM"
  "--timeout -1@@--timeout -1: expected@@--timeout@@-1@@${WORK}/GOOD.COM"
  "--timeout 1.5@@--timeout 1.5: expected@@--timeout@@1.5@@${WORK}/GOOD.COM"
  "--timeout soon@@--timeout soon: expected@@--timeout@@soon@@${WORK}/GOOD.COM"
  "unknown option@@unknown option --fast@@--fast@@${WORK}/GOOD.COM"
  "newline in an argument@@an argument holds a line break@@--headless@@${WORK}/GOOD.COM@@one\ndel *.*"
  "carriage return in an argument@@an argument holds a line break@@--headless@@${WORK}/GOOD.COM@@one\rtwo"
  "newline in --run-first@@--run-first holds a line break@@--headless@@--run-first@@x\ny@@${WORK}/GOOD.COM"
  "redirection in an argument@@an argument holds one of@@--headless@@${WORK}/GOOD.COM@@x > C:\\\\AUTOEXEC.BAT"
  "pipe in an argument@@an argument holds one of@@--headless@@${WORK}/GOOD.COM@@x | y"
  "batch variable in an argument@@an argument holds one of@@--headless@@${WORK}/GOOD.COM@@%PATH%"
  "arguments over the command line@@longer than DOS's command line@@--headless@@${WORK}/GOOD.COM@@${at_limit}"
  "--collect without =@@--collect NOTES.TXT: expected NAME=PATH@@--collect@@NOTES.TXT@@${WORK}/GOOD.COM"
  "--collect of a path@@not a DOS file name@@--collect@@../x=${WORK}/x@@${WORK}/GOOD.COM"
  "--file without value@@--file needs a value@@--file"
  "--file missing@@--file .*NOPE.DAT: no such file or folder@@--file@@${WORK}/NOPE.DAT@@${WORK}/GOOD.COM"
  "--file name not 8.3@@LONGNAME1.COM is not a DOS file name@@--file@@${WORK}/LONGNAME1.COM@@${WORK}/GOOD.COM"
  "--file with the program's name@@GOOD.COM is on the drive already@@--file@@${WORK}/other/GOOD.COM@@${WORK}/GOOD.COM"
  "--file twice in other cases@@NOTES.TXT is on the drive already@@--file@@${WORK}/NOTES.TXT@@--file@@${WORK}/notes.txt@@${WORK}/GOOD.COM"
  "--file folder with a long name@@longfilename.txt is not a DOS file name@@--file@@${WORK}/DATA@@${WORK}/GOOD.COM"
  "--file folder with one name twice@@two names in it are one DOS name@@--file@@${WORK}/CLASH@@${WORK}/GOOD.COM"
  "--file a link@@a symbolic link@@--file@@${WORK}/LINK.TXT@@${WORK}/GOOD.COM"
)

set(failures "")
foreach(row IN LISTS rows)
  string(REPLACE "@@" ";" fields "${row}")
  list(POP_FRONT fields case reason)
  execute_process(COMMAND ${RUNNER} ${fields} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  expect_status(failures "${case}" "${status}" 2 "${err}")
  expect_match(failures "${case}" "reason" "${err}" "${reason}")
endforeach()

# The largest .COM DOS loads passes the size check (refused here only for
# the bad option after it, so no DOSBox starts).
execute_process(COMMAND ${RUNNER} --memsize 0 ${WORK}/FULL.COM RESULT_VARIABLE status ERROR_VARIABLE err)
expect_match(failures "65,280-byte .COM" "refused for another reason than the option" "${err}" "^run-in-dosbox: --memsize 0")
expect_file_kept(failures ${WORK}/notes.txt "mine\n" "a refused command line")
fail_on_failures("${failures}")
