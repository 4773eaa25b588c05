# The whole two-storey plan drawn by mouse on a project that holds only the
# general items, saved, opened again and checked:
#   1. the script's output (messages, state, registers) equals EXPECTED;
#   2. the file opened again holds the same registers;
#   3. they are the registers of FIXTURE, room names and gable walls apart
#      (the script enters its own room names and a gable wall on each roof);
#   4. `rk_driver tables` on the saved file prints FIXTURE's expected tables
#      (<fixture>.snow0/1.tables.txt beside it), without and with snow.
#   -DDRIVER=path -DEMPTY=file -DFIXTURE=file -DSCRIPT=file -DREOPEN=script
#   -DEXPECTED=file -DDIR=folder, the test's own (own_folder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/golden_compare.cmake)

function(run_driver var)
  execute_process(COMMAND "${DRIVER}" ${ARGN} WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rk_driver ${ARGN} exited ${rc}\n${out}${err}")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# The lines of a plan output without the state line and the given registers.
function(registers var text)
  string(REGEX REPLACE "[^\n]*\n" "\\0;" lines "${text}")
  set(kept "")
  foreach(line IN LISTS lines)
    set(skip FALSE)
    foreach(prefix state ${ARGN})
      string(FIND "${line}" "${prefix}" at)
      if(at EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      string(APPEND kept "${line}")
    endif()
  endforeach()
  set(${var} "${kept}" PARENT_SCOPE)
endfunction()

function(expect_same what a b)
  if(NOT a STREQUAL b)
    file(WRITE "${DIR}/${what}.expected" "${a}")
    file(WRITE "${DIR}/${what}.actual" "${b}")
    execute_process(COMMAND diff -u "${DIR}/${what}.expected" "${DIR}/${what}.actual" OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "${what} differs:\n${diff}")
  endif()
endfunction()

set(saved "${DIR}/whole_plan.rk5")
run_driver(drawn plan "${EMPTY}" "${SCRIPT}")
if(NOT EXISTS "${saved}")
  message(FATAL_ERROR "the script's Save As wrote no ${saved}\n${drawn}")
endif()
compare_with_golden("${drawn}" "${EXPECTED}" "${DIR}/whole_plan.txt")

run_driver(reopened plan "${saved}" "${REOPEN}")
registers(drawn_regs "${drawn}")
registers(reopened_regs "${reopened}")
expect_same(reopened "${drawn_regs}" "${reopened_regs}")

run_driver(fixture plan "${FIXTURE}" "${REOPEN}")
registers(fixture_regs "${fixture}" RoomNames)
registers(reopened_regs "${reopened}" RoomNames GableWalls)
expect_same(fixture_registers "${fixture_regs}" "${reopened_regs}")

get_filename_component(dir "${FIXTURE}" DIRECTORY)
get_filename_component(name "${FIXTURE}" NAME_WE)
foreach(snow 0 1)
  run_driver(tables tables "${saved}" --snow ${snow})
  file(READ "${dir}/${name}.snow${snow}.tables.txt" golden)
  expect_same(tables_snow${snow} "${golden}" "${tables}")
endforeach()
