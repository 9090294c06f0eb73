# The timer, the held keys and the speaker on DOS (probes/driver_probe.cpp): the
# timer's rates and DOS's time of day after, on every target in one session
# each; held keys typed into a DOSBox window; the speaker's tones in DOSBox's
# capture.
#                target  DOS name
set(driver_probes large  DRVLRG.COM
                  small  DRVSML.COM
                  int    DRVINT.COM
                  pm32   DRVPM32.COM)
set(timer_rates 70 140 700 1000)
set(rates_report "^")
foreach(hz IN LISTS timer_rates)
  string(APPEND rates_report "timer at ${hz} Hz: rate ${hz}, [0-9]+ calls in 18 BIOS ticks, as the BIOS count says, DOS's time of day right\n")
endforeach()
string(APPEND rates_report "$")
list(JOIN timer_rates " " rates_arguments)
while(driver_probes)
  list(POP_FRONT driver_probes key dos_name)
  gfx13_dos_test_program(driver_probe_${key} ${key} ${dos_name} ${CMAKE_CURRENT_SOURCE_DIR}/probes/driver_probe.cpp
    DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
  set(driver_probe_${key} ${program})
  # Then the machine as DOS has it: the timer back at the BIOS's rate.
  gfx13_dos_session_test(drivers.${key}.timer_rates FILES ${program} ${machine_state}
    STEP MACHINE.COM STATUS 0 OUTPUT "\ncounter 0 at the full count\nin service 00 00\nIRQ 0 on vector 08h\n"
    STEP "${dos_name} rates ${rates_arguments}" STATUS 0 OUTPUT "${rates_report}"
    STEP MACHINE.COM STATUS 0 SAME_AS 1)
endwhile()

# Held keys: xdotool holds Right in DOSBox's window for two seconds (under
# Xvfb); the keyboard handler's table has it held about that long.
foreach(key small pm32)
  gfx13_dos_test(drivers.${key}.held_keys_in_the_dosbox_window
    ${CMAKE_CURRENT_SOURCE_DIR}/runs/held_keys_in_dosbox_window.sh ${driver_probe_${key}})
endforeach()

# The speaker: 440, 880 and 1760 Hz for half a second each, by the tick
# clock; DOSBox's capture of the run (tools/run-in-dosbox --capture) holds
# those tones, each about half a second long (runs/run_in_dosbox_capture.cmake).
foreach(key large pm32)
  gfx13_dos_test(drivers.${key}.tones_in_the_capture ${CMAKE_COMMAND} -DRUNNER=${runner}
    -DPROGRAM=${driver_probe_${key}} -DARGS=tones -DTONES=${CMAKE_CURRENT_SOURCE_DIR}/runs/capture_tones.sh
    "-DEXPECTED=440;880;1760" -DSECONDS_LOW=3 -DSECONDS_HIGH=6
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/tones_${key} -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/run_in_dosbox_capture.cmake)
endforeach()
