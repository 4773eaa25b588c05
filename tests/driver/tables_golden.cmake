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
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(WRITE "${OUT}" "${out}")
if(NOT "$ENV{RK_REGENERATE_GOLDEN}" STREQUAL "")
  file(WRITE "${EXPECTED}" "${out}")
  message(STATUS "rewrote ${EXPECTED}")
  return()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${OUT}" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  execute_process(COMMAND diff -u "${EXPECTED}" "${OUT}" OUTPUT_VARIABLE diff)
  message(FATAL_ERROR "the tables differ from ${EXPECTED}:\n${diff}")
endif()
