# Runs `rk_driver plan` with a script and compares its output with the
# expected text, byte for byte; with STATUS, checks only the exit status.
#   -DDRIVER=path -DIN=file|- -DSCRIPT=file (-DEXPECTED=file -DOUT=file | -DSTATUS=n)
#   -DDIR=folder, the test's own (own_folder.cmake); OUT may be a bare name in it.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
execute_process(COMMAND "${DRIVER}" plan "${IN}" "${SCRIPT}" WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED STATUS)
  if(NOT rc EQUAL STATUS)
    message(FATAL_ERROR "rk_driver plan exited ${rc}, expected ${STATUS}\n${out}${err}")
  endif()
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rk_driver plan exited ${rc}\n${out}${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)
compare_with_golden("${out}" "${EXPECTED}" "${OUT}")
