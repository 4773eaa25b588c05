# Runs rk_driver with the arguments ARGS (a list) and compares the lines of
# its output that are neither grid rows (Form_...) nor wall-table rows
# (1FX.. 2FY) with EXPECTED: the window's lines, the messages, the windows
# and their tabs, the run lines and the changed line.
#   -DDRIVER=path "-DARGS=calc;FILE;..." -DEXPECTED=file -DOUT=file
#   [-DGRID=Form.Grid -DGRID_EXPECTED=file]
#   -DDIR=folder, the test's own (own_folder.cmake); OUT may be a bare name in it.
# With GRID, the lines of that grid after the last run line are compared
# with GRID_EXPECTED as well: a later run in the same process leaves the
# grid that a run of its own gives.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
execute_process(COMMAND "${DRIVER}" ${ARGS} WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rk_driver ${ARGS} exited ${rc}\n${out}${err}")
endif()
string(REPLACE ";" "\\;" escaped "${out}")
string(REPLACE "\n" ";" lines "${escaped}")
set(part "")
set(grid "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^run\t")
    set(grid "")
  endif()
  if(DEFINED GRID AND line MATCHES "^${GRID}\t")
    string(APPEND grid "${line}\n")
  endif()
  if(NOT line MATCHES "^Form_" AND NOT line MATCHES "^[12]F[XY]\t")
    string(APPEND part "${line}\n")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)
compare_with_golden("${part}" "${EXPECTED}" "${OUT}")
if(DEFINED GRID)
  compare_with_golden("${grid}" "${GRID_EXPECTED}" "${OUT}.grid")
endif()
