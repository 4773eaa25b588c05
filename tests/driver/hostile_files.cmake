# Damaged and hostile project files through rk_driver (included from
# CMakeLists.txt; uses RK_GOLDEN and RK_DRIVER_OUT from there). The files a
# case makes and saves are bare names: files in the test's own folder.
set(RK_HOSTILE_TEST ${CMAKE_CURRENT_SOURCE_DIR}/hostile_file_test.cmake)
# The plan sheets that draw columns, footing stones and room names, at both zooms.
set(RK_FAR_SCRIPT ${RK_GOLDEN}/plan/far_elements.script)
# Peak memory of the driver on a 200 MB file (the sanitizers take more of their own).
set(RK_HOSTILE_MAXRSS)
if(NOT RK_SANITIZE)
  set(RK_HOSTILE_MAXRSS -DMAXRSS_KB=51200)
endif()

# name | arguments of hostile_file_test.cmake
set(RK_HOSTILE_CASES
  "folder|-DMAKE=folder|-DIN=folder.rk5|-DMODE=refused|-DEXPECT_ERR=folder.rk5」を読み込めません（フォルダです）"
  "fifo|-DMAKE=fifo|-DIN=pipe.rk5|-DMODE=refused|-DEXPECT_ERR=pipe.rk5」を読み込めません（通常のファイルではありません）"
  "over_the_limit|-DMAKE=huge|-DIN=huge.rk5|-DMODE=refused|-DEXPECT_ERR=huge.rk5」を読み込めません（プロジェクトファイルではありません。16 MB を超えています）|-DBASELINE=${RK_GOLDEN}/two_storey_plan.rk5|${RK_HOSTILE_MAXRSS}"
  "trailing_junk|-DMAKE=junk|-DSRC=${RK_GOLDEN}/two_storey_plan.rk5|-DIN=junk.rk5|-DMODE=opens|-DEXPECT_OUT=plan name: 山田邸～①\nstoreys: 2\n"
  "bom|-DIN=${RK_GOLDEN}/damaged_bom.rk5|-DMODE=refused|-DEXPECT_ERR=1行目: UTF-8 のファイルです。Shift-JIS のプロジェクトファイルではありません"
  "byte_in_plan_name|-DIN=${RK_GOLDEN}/damaged_byte_in_plan_name.rk5|-DMODE=opens|-DEXPECT_OUT=plan name: 山田[?]邸～①\n|-DEXPECT_ERR=2行目: 読めない文字を「?」に置き換えました"
  "byte_in_plan_name_saved|-DIN=${RK_GOLDEN}/damaged_byte_in_plan_name.rk5|-DMODE=roundtrip|-DOUT=saved.rk5|-DSAVED=${RK_GOLDEN}/two_storey_plan.rk5|-DEXPECT_ERR=2行目: 読めない文字を「?」に置き換えました"
  "byte_in_count|-DIN=${RK_GOLDEN}/damaged_byte_in_count.rk5|-DMODE=refused|-DEXPECT_ERR=251行目: ''4?'' は整数ではありません"
  # Coordinates outside -100000..100000 are refused by load, calc and plan alike
  # (hand working in damaged_files.md).
  "wall_y_int_max|-DIN=${RK_GOLDEN}/damaged_wall_y_int_max.rk5|-DMODE=refused|-DEXPECT_ERR=3922行目: １階X方向壁 1 の Y1 座標 2147483647 は -100000 から 100000 までの範囲を外れています|-DCALC_STATUS=2|-DPLAN_SCRIPT=${RK_FAR_SCRIPT}|-DPLAN_STATUS=2"
  "column_x_int_max|-DIN=${RK_GOLDEN}/damaged_column_x_int_max.rk5|-DMODE=refused|-DEXPECT_ERR=314行目: １階柱 1 の X 座標 2147483647 は -100000 から 100000 までの範囲を外れています|-DCALC_STATUS=2|-DPLAN_SCRIPT=${RK_FAR_SCRIPT}|-DPLAN_STATUS=2"
  "floor_rect_x_int_min|-DIN=${RK_GOLDEN}/damaged_floor_rect_x_int_min.rk5|-DMODE=refused|-DEXPECT_ERR=26209行目: ２階床・屋根仕様 1 の X1 座標 -2147483648 は -100000 から 100000 までの範囲を外れています|-DCALC_STATUS=2|-DPLAN_SCRIPT=${RK_FAR_SCRIPT}|-DPLAN_STATUS=2"
  # Coordinates at the bounds open, calculate and draw.
  "coordinates_at_bounds|-DIN=${RK_GOLDEN}/coordinates_at_bounds.rk5|-DMODE=opens|-DEXPECT_OUT=counts: 11 12 0 5 3 3 4 0 0 1 1 2 2 0 0 2 2 2 2 0 0 0 1 0 1 0 0 1 0 1 0 0 0 0 0 0 0 0 0 2 3 2 1 1 0 2 1 0 2 1 0 3 2 0 0 0 0 0 0 0 0 0 0\n|-DCALC_STATUS=0|-DCALC_OUT=評点算定を表示します！\nwindow\t評点算定（雪なし）\n|-DPLAN_SCRIPT=${RK_FAR_SCRIPT}|-DPLAN_OUT=state\t1\t200\t0\t0\nColumns1F\t11\t100000\t-100000\t1\t0\t0\t0\nColumns2F\t12\t-100000\t100000\t1\t0\t0\t0\nRoomNames1F\t3\t100000\t-100000\t外\nFootingStones\t2\t-100000\t100000"
  # A room name whose y text is no coordinate opens; the name is not drawn.
  "room_name_y_int_max|-DIN=${RK_GOLDEN}/room_name_y_int_max.rk5|-DMODE=opens|-DEXPECT_OUT=counts: 10 11 0 5 3 3 4 0 0 1 1 2 2 0 0 2 2 2 2 0 0 0 1 0 1 0 0 1 0 1 0 0 0 0 0 0 0 0 0 2 3 1 1 1 0 2 1 0 2 1 0 3 2 0 0 0 0 0 0 0 0 0 0\n|-DCALC_STATUS=0|-DCALC_OUT=評点算定を表示します！\nwindow\t評点算定（雪なし）\n|-DPLAN_SCRIPT=${RK_FAR_SCRIPT}|-DPLAN_OUT=state\t1\t200\t0\t0\nRoomNames1F\t3\t132\t2147483647\t納戸"
)
foreach(case IN LISTS RK_HOSTILE_CASES)
  string(REPLACE "|" ";" args "${case}")
  list(POP_FRONT args name)
  add_test(NAME rk_driver_hostile_${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> -DDIR=${RK_DRIVER_OUT}/rk_driver_hostile_${name}
                   ${args} -P ${RK_HOSTILE_TEST})
  set_tests_properties(rk_driver_hostile_${name} PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 120)
endforeach()
