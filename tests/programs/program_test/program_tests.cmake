# gfx13_add_program_test() on gfx13's own programs: scripted keys, a run of
# so many frames, the output as a file and as a regular expression, the last
# picture; and that each check fails a run that differs from it, with its
# own message (the tests of the failures pass on that message alone).
set(fixtures ${CMAKE_CURRENT_LIST_DIR})
gfx13_add_program_test(NAME client.program_test.types_the_keys PROGRAM key_reader
  KEYS a Shift+b Esc EXPECT_OUTPUT ${fixtures}/key_reader_output.txt LABELS client)
gfx13_add_program_test(NAME client.program_test.runs_the_frames PROGRAM plasma FRAMES 30
  EXPECT_OUTPUT "^plasma: 30 frames" EXPECT_SCREENSHOT ${fixtures}/plasma_30_frames.png LABELS client)

# name|what must be said|the call's arguments, separated by commas
set(failures
  "output_file|the output is not the text of|PROGRAM,key_reader,KEYS,b,Esc,EXPECT_OUTPUT,${fixtures}/key_reader_output.txt"
  "output_regex|the output does not match|PROGRAM,plasma,FRAMES,30,EXPECT_OUTPUT,^plasma: 31 frames"
  "picture|the last picture differs from|PROGRAM,plasma,FRAMES,31,EXPECT_SCREENSHOT,${fixtures}/plasma_30_frames.png"
  "no_picture|the run left no picture|PROGRAM,key_reader,KEYS,Esc,EXPECT_SCREENSHOT,${fixtures}/plasma_30_frames.png"
  "status|the program ended with status 2, not 0|PROGRAM,key_reader,KEYS,NoSuchKey,EXPECT_OUTPUT,done")
foreach(failure IN LISTS failures)
  string(REPLACE "|" ";" failure "${failure}")
  list(POP_FRONT failure name message)
  string(REPLACE "," ";" failure "${failure}")
  gfx13_add_program_test(NAME client.program_test.fails_on_${name} ${failure} LABELS client)
  set_tests_properties(client.program_test.fails_on_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endforeach()
