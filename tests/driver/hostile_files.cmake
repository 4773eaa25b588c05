# Damaged and hostile project files through rk_driver (included from
# CMakeLists.txt; uses RK_GOLDEN and RK_DRIVER_OUT from there).
set(RK_HOSTILE_TEST ${CMAKE_CURRENT_SOURCE_DIR}/hostile_file_test.cmake)
set(RK_HOSTILE_OUT ${RK_DRIVER_OUT}/hostile)
# Peak memory of the driver on a 200 MB file (the sanitizers take more of their own).
set(RK_HOSTILE_MAXRSS)
if(NOT RK_SANITIZE)
  set(RK_HOSTILE_MAXRSS -DMAXRSS_KB=51200)
endif()

# name | arguments of hostile_file_test.cmake
set(RK_HOSTILE_CASES
  "folder|-DMAKE=folder|-DIN=${RK_HOSTILE_OUT}/folder.rk5|-DMODE=refused|-DEXPECT_ERR=folder.rk5」を読み込めません（フォルダです）"
  "fifo|-DMAKE=fifo|-DIN=${RK_HOSTILE_OUT}/pipe.rk5|-DMODE=refused|-DEXPECT_ERR=pipe.rk5」を読み込めません（通常のファイルではありません）"
  "over_the_limit|-DMAKE=huge|-DIN=${RK_HOSTILE_OUT}/huge.rk5|-DMODE=refused|-DEXPECT_ERR=huge.rk5」を読み込めません（プロジェクトファイルではありません。16 MB を超えています）|-DBASELINE=${RK_GOLDEN}/two_storey_plan.rk5|${RK_HOSTILE_MAXRSS}"
  "trailing_junk|-DMAKE=junk|-DSRC=${RK_GOLDEN}/two_storey_plan.rk5|-DIN=${RK_HOSTILE_OUT}/junk.rk5|-DMODE=opens|-DEXPECT_OUT=plan name: 山田邸～①\nstoreys: 2\n"
  "bom|-DIN=${RK_GOLDEN}/damaged_bom.rk5|-DMODE=refused|-DEXPECT_ERR=1行目: UTF-8 のファイルです。Shift-JIS のプロジェクトファイルではありません"
  "byte_in_plan_name|-DIN=${RK_GOLDEN}/damaged_byte_in_plan_name.rk5|-DMODE=opens|-DEXPECT_OUT=plan name: 山田[?]邸～①\n|-DEXPECT_ERR=2行目: 読めない文字を「?」に置き換えました"
  "byte_in_plan_name_saved|-DIN=${RK_GOLDEN}/damaged_byte_in_plan_name.rk5|-DMODE=roundtrip|-DOUT=${RK_HOSTILE_OUT}/saved.rk5|-DSAVED=${RK_GOLDEN}/two_storey_plan.rk5|-DEXPECT_ERR=2行目: 読めない文字を「?」に置き換えました"
  "byte_in_count|-DIN=${RK_GOLDEN}/damaged_byte_in_count.rk5|-DMODE=refused|-DEXPECT_ERR=251行目: ''4?'' は整数ではありません"
)
foreach(case IN LISTS RK_HOSTILE_CASES)
  string(REPLACE "|" ";" args "${case}")
  list(POP_FRONT args name)
  add_test(NAME rk_driver_hostile_${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> ${args} -P ${RK_HOSTILE_TEST})
  set_tests_properties(rk_driver_hostile_${name} PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 120)
endforeach()
