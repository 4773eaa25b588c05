# Compares a driver's output (or the part of it a test looks at) with its
# expected text, byte for byte, after writing it to OUT (in the test's own
# folder: own_folder.cmake is included before this file). With the
# environment variable RK_REGENERATE_GOLDEN set (to anything but empty), the
# text is written to EXPECTED instead; `git diff` then shows what changed.
function(compare_with_golden text expected out)
  rk_expect_own("${out}")
  get_filename_component(out_dir "${out}" DIRECTORY)
  file(MAKE_DIRECTORY "${out_dir}")
  file(WRITE "${out}" "${text}")
  if(NOT "$ENV{RK_REGENERATE_GOLDEN}" STREQUAL "")
    file(WRITE "${expected}" "${text}")
    message(STATUS "rewrote ${expected}")
    return()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${out}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    execute_process(COMMAND diff -u "${expected}" "${out}" OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "the output differs from ${expected}:\n${diff}")
  endif()
endfunction()
