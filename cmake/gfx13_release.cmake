# The release, made by `cmake --workflow --preset release`: in
# <build>/packages, a zip of the DOS programs and examples for DOS users (one
# folder GFX13 with the programs, their data files, LICENSE and READ.ME, all
# 8.3 names), the web site as a tarball, and the source package. The DOS
# programs are the ones the web page is staged with, so the build needs
# GFX13_BUILD_WEB; CPack packs each from its own configuration file here,
# which the release preset's package steps name.
option(GFX13_RELEASE "Stage the release's folders and write its CPack configurations" OFF)
if(NOT GFX13_RELEASE)
  return()
endif()
if(NOT GFX13_BUILD_WEB)
  message(FATAL_ERROR "GFX13_RELEASE needs GFX13_BUILD_WEB=ON: the release holds the web site and the DOS programs it is staged with")
endif()

set(release_dir ${CMAKE_BINARY_DIR}/release)
set(packages_dir ${CMAKE_BINARY_DIR}/packages)
set(dos_folder ${release_dir}/dos/GFX13)
# What DOS users read: DOS line ends.
configure_file(${CMAKE_CURRENT_LIST_DIR}/release_read_me.txt ${release_dir}/READ.ME @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${release_dir}/LICENSE @ONLY NEWLINE_STYLE CRLF)
add_custom_target(release_dos_folder ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${dos_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dos_folder}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GFX13_WEB_DOS_PROGRAMS} ${dos_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${release_dir}/READ.ME ${release_dir}/LICENSE ${dos_folder}
  COMMENT "The release's DOS folder"
  VERBATIM)
add_dependencies(release_dos_folder web_dos_programs)

# One CPack configuration per archive.
set(description "gfx13: drawing in VGA mode 13h for DOS programs, and the same programs on the host")
set(common "set(CPACK_PACKAGE_NAME gfx13)\nset(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})\n")
string(APPEND common "set(CPACK_PACKAGE_DESCRIPTION \"${description}\")\n")
string(APPEND common "set(CPACK_PACKAGE_DIRECTORY ${packages_dir})\nset(CPACK_INSTALL_CMAKE_PROJECTS \"\")\n")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CPackDosConfig.cmake CONTENT "${common}
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME gfx13-${PROJECT_VERSION}-dos)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_INSTALLED_DIRECTORIES \"${release_dir}/dos;.\")
")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CPackWebConfig.cmake CONTENT "${common}
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME gfx13-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_INSTALLED_DIRECTORIES \"${GFX13_WEB_SITE};.\")
")
# The source package: the source tree without build folders or checkouts' own files.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME gfx13-${PROJECT_VERSION}-source)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/" "/\\\\.git$" "/node_modules/" "/__pycache__/")
set(CPACK_PACKAGE_DIRECTORY ${packages_dir})
set(CPACK_PACKAGE_NAME gfx13)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION "${description}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)

# `ctest -L dos` in the release build (the workflow's last step): the zip's programs run in DOSBox.
enable_testing()
add_test(NAME release.zip_programs_run_in_dosbox
  COMMAND ${CMAKE_COMMAND} -DZIP=${packages_dir}/gfx13-${PROJECT_VERSION}-dos.zip
          -DRUNNER=${PROJECT_SOURCE_DIR}/tools/run-in-dosbox -DWORK=${release_dir}/zip_check
          -P ${PROJECT_SOURCE_DIR}/tests/checks/release_zip_check.cmake)
set_tests_properties(release.zip_programs_run_in_dosbox PROPERTIES LABELS dos TIMEOUT 1200)
# The source package holds what the checkout tracks, no more and no less.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  add_test(NAME release.source_package_is_the_tracked_tree
    COMMAND ${CMAKE_COMMAND} -DTARBALL=${packages_dir}/gfx13-${PROJECT_VERSION}-source.tar.gz
            -DTOP=gfx13-${PROJECT_VERSION}-source -DGIT=${GIT_EXECUTABLE} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DWORK=${release_dir}/source_check -P ${PROJECT_SOURCE_DIR}/tests/checks/release_source_check.cmake)
  set_tests_properties(release.source_package_is_the_tracked_tree PROPERTIES LABELS dos)
endif()
