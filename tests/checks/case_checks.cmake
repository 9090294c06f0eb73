# Checks for the scripts that run a table of cases and report every case that
# went wrong, not just the first. Each adds one line (and any detail) to the
# text in the variable named <failures>; fail_on_failures ends the script with
# all of them. (The functions' own names for that variable start with `case_`
# so as not to hide the caller's.)
#   expect_status(<failures> <case> <status> <expected status> <detail>)
#   expect_match(<failures> <case> <what> <text> <regex>)
#   expect_file_kept(<failures> <file> <content> <what>)

function(expect_status case_failures case status expected detail)
  if(NOT status EQUAL expected)
    set(${case_failures} "${${case_failures}}${case}: exit status ${status}, expected ${expected}\n${detail}\n"
        PARENT_SCOPE)
  endif()
endfunction()

function(expect_match case_failures case what text regex)
  if(NOT text MATCHES "${regex}")
    set(${case_failures} "${${case_failures}}${case}: ${what} \"${text}\", expected \"${regex}\"\n" PARENT_SCOPE)
  endif()
endfunction()

# A file of the caller's the runs had no business changing.
function(expect_file_kept case_failures file content what)
  file(READ ${file} kept)
  if(NOT kept STREQUAL content)
    set(${case_failures} "${${case_failures}}${what} changed ${file}\n" PARENT_SCOPE)
  endif()
endfunction()

function(fail_on_failures text)
  if(text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
