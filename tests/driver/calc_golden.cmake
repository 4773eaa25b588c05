# Runs `rk_driver calc` on a fixture and compares part of its output with
# the expected text.
#   -DDRIVER=path -DIN=fixture -DSNOW=0|1 -DITEM=score|detail|nvalue
#   -DEXPECTED=file -DOUT=file [-DGRID=Form.Grid] [-DSTATUS=n]
#   -DDIR=folder, the test's own (own_folder.cmake); OUT may be a bare name in it.
# With GRID the compared part is the lines of that grid (its rows and its
# current cell); without it, every line that is not a grid, label or list
# box line (the window's lines, the messages and the window's caption).
# STATUS is the exit status expected (0 unless given). With the environment
# variable RK_REGENERATE_GOLDEN set, the part is written to EXPECTED instead.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
execute_process(COMMAND "${DRIVER}" calc "${IN}" --snow "${SNOW}" --item "${ITEM}" WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL STATUS)
  message(FATAL_ERROR "rk_driver calc exited ${rc}, expected ${STATUS}\n${out}${err}")
endif()
# One list entry per line; the semicolons of a list must not come from the text.
string(REPLACE ";" "\\;" escaped "${out}")
string(REPLACE "\n" ";" lines "${escaped}")
set(part "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(DEFINED GRID)
    string(FIND "${line}" "${GRID}\t" at)
    if(at EQUAL 0)
      string(APPEND part "${line}\n")
    endif()
  else()
    string(FIND "${line}" "Form_" at)
    if(NOT at EQUAL 0)
      string(APPEND part "${line}\n")
    endif()
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)
compare_with_golden("${part}" "${EXPECTED}" "${OUT}")
