# The client project (examples/client) against gfx13 as a package: installed
# from this build tree into a prefix of the test's own and found with
# find_package, and taken with FetchContent from the source tree. In the
# host build the client is a host program; in the DOS build a DOS program,
# run in DOSBox. Each also runs the client's own gfx13_add_program_test().
set(package_test ${CMAKE_COMMAND} -DCLIENT=${PROJECT_SOURCE_DIR}/examples/client)
set(prefix client)
set(labels client)
if(GFX13_PLATFORM STREQUAL "dos")
  list(APPEND package_test -DDOS=1)
  set(prefix dos.client)
  set(labels client dos)
endif()
add_test(NAME ${prefix}.installed_package_is_found_and_runs
  COMMAND ${package_test} -DUSE=installed -DBUILD=${CMAKE_BINARY_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/client_installed -P ${CMAKE_CURRENT_LIST_DIR}/client_package.cmake)
add_test(NAME ${prefix}.fetch_content_builds_and_runs
  COMMAND ${package_test} -DUSE=fetch -DGFX13=${PROJECT_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/client_fetched -P ${CMAKE_CURRENT_LIST_DIR}/client_package.cmake)
set_tests_properties(${prefix}.installed_package_is_found_and_runs ${prefix}.fetch_content_builds_and_runs
  PROPERTIES LABELS "${labels}" TIMEOUT 600)
