# Runs rk_driver once and checks its outcome.
#   -DDRIVER=path -DMODE=roundtrip -DIN=file -DOUT=file   exit 0 and OUT has the bytes of IN
#   -DDRIVER=path -DMODE=load -DIN=file -DEXPECT=regex    exit 0 and stdout matches
#   -DDRIVER=path -DMODE=refused -DIN=file -DEXPECT=text  exit non-zero and stderr holds the text
#   -DDRIVER=path -DMODE=calc_stopped -DIN=file -DSNOW=n -DITEM=item -DEXPECT=text
#                                      calc exits 1 and prints the message box "message<TAB>text"
#   and -DDIR=folder, the test's own (own_folder.cmake); OUT may be a bare name in it.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
if(MODE STREQUAL "roundtrip")
  execute_process(COMMAND "${DRIVER}" roundtrip "${IN}" "${OUT}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rk_driver roundtrip exited ${rc}\n${out}${err}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${IN}" "${OUT}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${OUT} differs from ${IN}\n${out}")
  endif()
elseif(MODE STREQUAL "load")
  execute_process(COMMAND "${DRIVER}" load "${IN}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rk_driver load exited ${rc}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${EXPECT}")
    message(FATAL_ERROR "unexpected output:\n${out}\nexpected to match:\n${EXPECT}")
  endif()
elseif(MODE STREQUAL "refused")
  execute_process(COMMAND "${DRIVER}" load "${IN}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "rk_driver load accepted ${IN}\n${out}")
  endif()
  string(FIND "${err}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not say \"${EXPECT}\":\n${err}")
  endif()
elseif(MODE STREQUAL "calc_stopped")
  execute_process(COMMAND "${DRIVER}" calc "${IN}" --snow "${SNOW}" --item "${ITEM}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "rk_driver calc exited ${rc}, not 1\n${out}${err}")
  endif()
  string(FIND "${out}" "message\t${EXPECT}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no message box \"${EXPECT}\":\n${out}${err}")
  endif()
else()
  message(FATAL_ERROR "driver_test.cmake: unknown MODE '${MODE}'")
endif()
