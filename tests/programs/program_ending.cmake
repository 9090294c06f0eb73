# What a host program left when it ended, checked in one place for the scripts
# that run one: its exit status, then standard output and standard error
# against their regular expressions ("^$": nothing at all).
#   check_program_ending(<program> <status> <out> <err> <expected status> <stdout regex> <stderr regex>)
function(check_program_ending program status out err expected_status stdout_regex stderr_regex)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${program} exited with ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${stdout_regex}")
    message(FATAL_ERROR "${program} printed an unexpected report:\n${out}\nexpected:\n${stdout_regex}")
  endif()
  if(NOT err MATCHES "${stderr_regex}")
    message(FATAL_ERROR "${program} said on standard error:\n${err}\nexpected:\n${stderr_regex}")
  endif()
endfunction()
