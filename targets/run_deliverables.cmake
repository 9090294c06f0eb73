# How the deliverables are run: on the host `run_deliverables`, on DOS
# `dos_reports`. Included from the top-level build only.
if(GFX13_PLATFORM STREQUAL "host")
  # `run_deliverables`: build every deliverable, run each and show its report;
  # where DOSBox, g++'s 16-bit code and nasm are all at hand, beside it the
  # report of its DOS program, built by a DOS build of its own in this build's
  # dos/ (configured and built as a step of this one) and run there in DOSBox.
  if(NOT GFX13_DELIVERABLES)
    return()
  endif()
  find_program(GFX13_DOSBOX dosbox)
  find_program(GFX13_NASM nasm)
  gfx13_check_m16(GFX13_HAVE_M16)
  set(missing "")
  set(packages "")
  if(NOT GFX13_DOSBOX)
    list(APPEND missing DOSBox)
    list(APPEND packages dosbox)
  endif()
  if(NOT GFX13_HAVE_M16)
    list(APPEND missing "g++'s 16-bit code (-m16)")
    list(APPEND packages g++-multilib)
  endif()
  if(NOT GFX13_NASM)
    list(APPEND missing nasm)
    list(APPEND packages nasm)
  endif()
  set(dos_reports)
  set(dos_build ${CMAKE_BINARY_DIR}/dos)
  if(missing)
    list(JOIN missing ", " names)
    gfx13_part_note("DOS programs" ${names} "run_deliverables shows the host reports only" ${packages})
  else()
    include(ExternalProject)
    ExternalProject_Add(run_dos_deliverables
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${dos_build}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/dos16.cmake -DCMAKE_BUILD_TYPE=Release
                 -DGFX13_BUILD_TESTS=OFF -DGFX13_BUILD_BENCH=OFF -DGFX13_WARNINGS_AS_ERRORS=${GFX13_WARNINGS_AS_ERRORS}
      BUILD_COMMAND ${CMAKE_COMMAND} --build ${dos_build} --target dos_reports
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      EXCLUDE_FROM_ALL ON
      USES_TERMINAL_CONFIGURE ON
      USES_TERMINAL_BUILD ON)
    set(dos_reports run_dos_deliverables)
  endif()
  set(run_commands)
  foreach(name IN LISTS GFX13_DELIVERABLES)
    get_target_property(dos_name ${name} GFX13_DOS_NAME)
    set(dos_arguments)
    if(dos_reports AND dos_name MATCHES "\\.COM$")
      set(dos_arguments -DDOS_NAME=${dos_name} -DDOS_REPORT=${dos_build}/reports/${name}.txt)
    endif()
    list(APPEND run_commands COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DHOST=$<TARGET_FILE:${name}> ${dos_arguments}
         -P ${CMAKE_CURRENT_LIST_DIR}/show_report.cmake)
  endforeach()
  add_custom_target(run_deliverables ${run_commands} USES_TERMINAL VERBATIM)
  add_dependencies(run_deliverables ${GFX13_DELIVERABLES} ${dos_reports})
elseif(GFX13_DELIVERABLES)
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
