# Installs the build into a fresh prefix and checks that the program, its
# desktop entry and its icon land where a Linux desktop finds them, and that
# desktop-file-validate accepts the entry.
# Called with -DBUILD=<build folder> -DPREFIX=<empty folder to install into>.
# The install writes below PREFIX only: DESTDIR, which would put it below
# another root, is cleared, and a destination the build names as an
# absolute path (one configured as /usr/share, say) is refused before
# anything is installed.
if(NOT IS_ABSOLUTE "${PREFIX}" OR NOT IS_ABSOLUTE "${BUILD}")
  message(FATAL_ERROR "BUILD and PREFIX must be absolute paths: '${BUILD}', '${PREFIX}'")
endif()
unset(ENV{DESTDIR})
file(GLOB_RECURSE install_scripts "${BUILD}/cmake_install.cmake")
foreach(script ${install_scripts})
  file(STRINGS "${script}" absolute REGEX "DESTINATION \"[^$]")
  if(absolute)
    message(FATAL_ERROR "${script} installs to an absolute destination, outside PREFIX:\n${absolute}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()
foreach(f bin/rokusamu share/applications/rokusamu.desktop share/icons/hicolor/256x256/apps/rokusamu.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "installed more than the program, the entry and the icon: ${installed}")
endif()
find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/rokusamu.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
endif()
message(STATUS "installed and validated: ${installed}")
