# Runs `rk_driver tables` on a fixture and compares its output with the
# expected text, byte for byte.
#   -DDRIVER=path -DIN=fixture -DEXPECTED=file -DOUT=file [-DSNOW=0|1]
# With the environment variable RK_REGENERATE_GOLDEN set (to anything but
# empty), the output is written to EXPECTED instead; `git diff` then shows
# what changed.
set(args tables "${IN}")
if(DEFINED SNOW)
  list(APPEND args --snow "${SNOW}")
endif()
execute_process(COMMAND "${DRIVER}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rk_driver tables exited ${rc}\n${out}${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)
compare_with_golden("${out}" "${EXPECTED}" "${OUT}")
