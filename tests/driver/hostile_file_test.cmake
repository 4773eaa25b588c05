# Runs rk_driver on one damaged or hostile project file and checks the outcome.
#   -DDRIVER=path -DIN=file -DMODE=opens|refused|roundtrip
#   -DMAKE=folder|fifo|huge|junk   make IN first: a folder, a named pipe, a
#                                  sparse 200 MB file, or -DSRC followed by junk lines
#   -DEXPECT_OUT=regex             stdout matches (opens, roundtrip)
#   -DEXPECT_ERR=text              stderr holds the text
#   -DOUT=file -DSAVED=file        roundtrip: Save As OUT must give the bytes of SAVED
#                                  with "?" (3F) after the first 山田 (8E52 9363)
#   -DMAXRSS_KB=n                  the driver's peak resident size stays below n KiB
#                                  (measured with /usr/bin/time where it exists)
#   -DCALC_STATUS=n                also `calc IN --snow 0 --item score`: exits n; its stdout
#   [-DCALC_OUT=text]              holds the text; a refused IN gives EXPECT_ERR on stderr
#   -DPLAN_SCRIPT=file             also `plan IN SCRIPT`: exits PLAN_STATUS (0 unless given);
#   [-DPLAN_STATUS=n]              its stdout holds each line of PLAN_OUT (lines separated
#   [-DPLAN_OUT=lines]             by "\n"); a refused IN gives EXPECT_ERR on stderr
#   -DDIR=folder                   the test's own (own_folder.cmake); OUT and, with
#                                  MAKE, IN may be bare names in it
# No run may report a sanitizer finding on stderr.
include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)
if(MAKE)
  if(NOT IS_ABSOLUTE "${IN}")
    set(IN "${DIR}/${IN}")
  endif()
  rk_expect_own("${IN}")
endif()
if(MAKE STREQUAL "folder")
  file(MAKE_DIRECTORY "${IN}")
elseif(MAKE STREQUAL "fifo")
  execute_process(COMMAND mkfifo "${IN}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mkfifo ${IN} failed")
  endif()
elseif(MAKE STREQUAL "huge")
  execute_process(COMMAND truncate -s 200M "${IN}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "truncate ${IN} failed")
  endif()
elseif(MAKE STREQUAL "junk")
  # About 2 MB of lines after the last line of the format, some of them no
  # integers and some not CP932: none of them is read.
  file(COPY_FILE "${SRC}" "${IN}")
  string(REPEAT "0\r\n" 600000 zeros)
  file(APPEND "${IN}" "${zeros}x\r\n1.5\r\n")
  string(REPEAT "\r\n" 100000 ends)
  file(APPEND "${IN}" "${ends}")
elseif(MAKE)
  message(FATAL_ERROR "hostile_file_test.cmake: unknown MAKE '${MAKE}'")
endif()

set(run "${DRIVER}")
if(MAXRSS_KB AND EXISTS /usr/bin/time)
  set(run /usr/bin/time -f "rk-peak-kib=%M" "${DRIVER}")
endif()
if(MODE STREQUAL "roundtrip")
  execute_process(COMMAND ${run} roundtrip "${IN}" "${OUT}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${run} load "${IN}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(MAKE STREQUAL "fifo" OR MAKE STREQUAL "huge")
  file(REMOVE "${IN}")
endif()

if(MODE STREQUAL "refused")
  if(rc EQUAL 0)
    message(FATAL_ERROR "rk_driver accepted ${IN}\n${out}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "rk_driver exited ${rc}\n${out}${err}")
endif()
if(DEFINED EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "unexpected output:\n${out}\nexpected to match:\n${EXPECT_OUT}")
endif()
if(DEFINED EXPECT_ERR)
  string(FIND "${err}" "${EXPECT_ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the messages do not say \"${EXPECT_ERR}\":\n${err}")
  endif()
endif()
if(err MATCHES "rk-peak-kib=([0-9]+)")
  set(peak ${CMAKE_MATCH_1})
  # What the file adds to the program's own peak: the same run on a small
  # project file (its windows, fonts and the project model) is the base.
  set(base 0)
  if(DEFINED BASELINE)
    execute_process(COMMAND ${run} load "${BASELINE}" WORKING_DIRECTORY "${DIR}"
                    RESULT_VARIABLE brc OUTPUT_VARIABLE bout ERROR_VARIABLE berr)
    if(berr MATCHES "rk-peak-kib=([0-9]+)")
      set(base ${CMAKE_MATCH_1})
    endif()
  endif()
  math(EXPR added "${peak} - ${base}")
  if(NOT added LESS MAXRSS_KB)
    message(FATAL_ERROR "rk_driver peaked at ${peak} KiB, ${added} KiB above the ${base} KiB of a small project, not below ${MAXRSS_KB} KiB")
  endif()
  message(STATUS "rk_driver peaked at ${peak} KiB, ${added} KiB above a small project")
endif()

if(MODE STREQUAL "roundtrip")
  file(READ "${OUT}" got HEX)
  file(READ "${SAVED}" want HEX)
  string(FIND "${want}" "8e529363" at)
  math(EXPR at "${at} + 8")
  string(SUBSTRING "${want}" 0 ${at} head)
  string(SUBSTRING "${want}" ${at} -1 tail)
  if(NOT got STREQUAL "${head}3f${tail}")
    message(FATAL_ERROR "${OUT} is not ${SAVED} with \"?\" in the plan name\n${out}")
  endif()
endif()

# What a sanitizer build reports before it stops the driver.
function(check_no_sanitizer_report what err)
  foreach(report "runtime error:" "ERROR: AddressSanitizer" "ERROR: LeakSanitizer")
    string(FIND "${err}" "${report}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what}: the sanitizer reported a finding:\n${err}")
    endif()
  endforeach()
endfunction()
check_no_sanitizer_report("rk_driver on ${IN}" "${err}")

# The refusal message of a file that does not open, on stderr.
function(check_refusal what err)
  if(MODE STREQUAL "refused" AND DEFINED EXPECT_ERR)
    string(FIND "${err}" "${EXPECT_ERR}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: the messages do not say \"${EXPECT_ERR}\":\n${err}")
    endif()
  endif()
endfunction()

if(DEFINED CALC_STATUS)
  execute_process(COMMAND "${DRIVER}" calc "${IN}" --snow 0 --item score WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  check_no_sanitizer_report("rk_driver calc on ${IN}" "${err}")
  if(NOT rc EQUAL CALC_STATUS)
    message(FATAL_ERROR "rk_driver calc exited ${rc}, expected ${CALC_STATUS}\n${out}${err}")
  endif()
  if(DEFINED CALC_OUT)
    string(FIND "${out}" "${CALC_OUT}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "rk_driver calc: the output does not hold \"${CALC_OUT}\":\n${out}")
    endif()
  endif()
  check_refusal("rk_driver calc" "${err}")
endif()

if(DEFINED PLAN_SCRIPT)
  if(NOT DEFINED PLAN_STATUS)
    set(PLAN_STATUS 0)
  endif()
  execute_process(COMMAND "${DRIVER}" plan "${IN}" "${PLAN_SCRIPT}" WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  check_no_sanitizer_report("rk_driver plan on ${IN}" "${err}")
  if(NOT rc EQUAL PLAN_STATUS)
    message(FATAL_ERROR "rk_driver plan exited ${rc}, expected ${PLAN_STATUS}\n${out}${err}")
  endif()
  if(DEFINED PLAN_OUT)
    string(REPLACE "\n" ";" wanted "${PLAN_OUT}")
    foreach(line IN LISTS wanted)
      string(FIND "${out}" "${line}\n" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "rk_driver plan: the output does not hold the line \"${line}\":\n${out}")
      endif()
    endforeach()
  endif()
  check_refusal("rk_driver plan" "${err}")
endif()
