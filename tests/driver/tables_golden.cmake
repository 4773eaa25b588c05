# Runs `rk_driver tables` on a fixture and compares its output with the
# expected text, byte for byte.
#   -DDRIVER=path -DIN=fixture -DEXPECTED=file -DOUT=file [-DSNOW=0|1]
#   -DDIR=folder, the test's own (own_folder.cmake); OUT may be a bare name in it.
# With the environment variable RK_REGENERATE_GOLDEN set (to anything but
# empty), the output is written to EXPECTED instead; `git diff` then shows
# what changed.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
set(args tables "${IN}")
if(DEFINED SNOW)
  list(APPEND args --snow "${SNOW}")
endif()
execute_process(COMMAND "${DRIVER}" ${args} WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rk_driver tables exited ${rc}\n${out}${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)
compare_with_golden("${out}" "${EXPECTED}" "${OUT}")
