# How the deliverables are run: on the host `run_deliverables`, on DOS
# `dos_reports`. Included from the top-level build only.
if(GFX13_PLATFORM STREQUAL "host")
  # `run_deliverables`: build every deliverable, run each and show its report;
  # where DOSBox is installed, beside it the report of its DOS program, built
  # in build/dos and run there in DOSBox.
  find_program(GFX13_DOSBOX dosbox)
  set(dos_reports)
  if(GFX13_DOSBOX)
    add_custom_target(run_dos_deliverables
      COMMAND ${CMAKE_COMMAND} --preset dos
      COMMAND ${CMAKE_COMMAND} --build --preset dos --target dos_reports
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      USES_TERMINAL VERBATIM)
    set(dos_reports run_dos_deliverables)
  else()
    message(STATUS "DOSBox not found: run_deliverables shows the host reports only")
  endif()
  set(run_commands)
  foreach(name IN LISTS GFX13_DELIVERABLES)
    get_target_property(dos_name ${name} GFX13_DOS_NAME)
    set(dos_arguments)
    if(GFX13_DOSBOX AND dos_name MATCHES "\\.COM$")
      set(dos_arguments -DDOS_NAME=${dos_name} -DDOS_REPORT=${PROJECT_SOURCE_DIR}/build/dos/reports/${name}.txt)
    endif()
    list(APPEND run_commands COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DHOST=$<TARGET_FILE:${name}> ${dos_arguments}
         -P ${CMAKE_CURRENT_SOURCE_DIR}/show_report.cmake)
  endforeach()
  add_custom_target(run_deliverables ${run_commands} USES_TERMINAL VERBATIM)
  add_dependencies(run_deliverables ${GFX13_DELIVERABLES} ${dos_reports})
else()
  # `dos_reports`: each DOS program run once in DOSBox (as fast as the host
  # allows), its report kept in reports/<deliverable>.txt.
  set(report_targets)
  foreach(name IN LISTS GFX13_DELIVERABLES)
    get_target_property(program ${name} GFX13_DOS_PROGRAM)
    add_custom_target(dos_report_${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/reports
      COMMAND ${PROJECT_SOURCE_DIR}/tools/run-in-dosbox --headless --cycles max --timeout 120
              --output ${CMAKE_BINARY_DIR}/reports/${name}.txt ${program}
      DEPENDS ${name} VERBATIM)
    add_dependencies(dos_report_${name} ${name})
    list(APPEND report_targets dos_report_${name})
  endforeach()
  add_custom_target(dos_reports)
  add_dependencies(dos_reports ${report_targets})
endif()
