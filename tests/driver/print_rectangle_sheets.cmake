# The rectangle sheets of both finished fixtures after a score run without
# snow, one sheet a test: its one page, its title and table rows as the
# score window's tables hold them (worked by hand in golden/calc/*.md; spaces
# are left out of the comparison), and a rectangle label of the plan.
function(rk_print_rectangle_sheet name fixture entry routine title cells)
  add_test(NAME rk_driver_print_${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> -DIN=${RK_GOLDEN}/${fixture}.rk5
                   -DDIR=${RK_DRIVER_OUT}/rk_driver_print_${name}
                   -DOUT=${name}.pdf -DSTATUS=0 "-DARGS=--calc;score;--check;${entry}"
                   "-DSHEETS=${routine}:1" "-DTITLES=${title}" "-DEVERY=${cells}" -P ${RK_PRINT_TEST})
  set_tests_properties(rk_driver_print_${name} PROPERTIES ENVIRONMENT "LC_ALL=C")
endfunction()

rk_print_rectangle_sheet(one_storey_floor_magnification one_storey_finished 1.6 PrintFloorMagnificationSheet1F
  "1階平均床倍率シート（雪なし) " "1F (1) 1.82 2.73 0.25 4.97 1.24;1F (2) 1.82 2.73 0.25 4.97 1.24 9.94 2.48 0.25")
rk_print_rectangle_sheet(one_storey_required_area one_storey_finished 1.7 PrintRequiredAreaSheet1F
  "1階必要耐力面積シート（雪なし) " "1F (1) 2.73 3.64 2階床・下屋 9.94 9.94;凡例 - 矩形内の数字は矩形種別を示す。")
rk_print_rectangle_sheet(one_storey_gravity one_storey_finished 1.8 PrintGravitySheet1F
  "1階重心算定シート（雪なし) "
  "A1-1(4);A1-1 軽い屋根 1.8 9.94 1.82 32.56 1.37 24.51 17.89 32.56 24.51;(7) は小屋裏収納矩形を示す。")
rk_print_rectangle_sheet(two_storey_floor_magnification_1f two_storey_finished 1.6 PrintFloorMagnificationSheet1F
  "1階平均床倍率シート（雪なし) "
  "2+12;1F (1) 3.64 3.64 0.39 13.25 5.17;1F (2) 1.82 3.64 0.25 6.62 1.66 19.87 6.83 0.34")
rk_print_rectangle_sheet(two_storey_required_area_1f two_storey_finished 1.7 PrintRequiredAreaSheet1F
  "1階必要耐力面積シート（雪なし) " "1F (1) 3.64 5.46 2階床・下屋 19.87 19.87")
rk_print_rectangle_sheet(two_storey_gravity_1f two_storey_finished 1.8 PrintGravitySheet1F
  "1階重心算定シート（雪なし) "
  "A1-1(1);A1-2(4);A1-1 2F床 3.5 13.25 1.82 84.40 1.82 84.40 58.29 138.62 106.09;A1-2 軽い屋根 1.8 6.62 4.55 54.22 1.82 21.69")
rk_print_rectangle_sheet(two_storey_floor_magnification_2f two_storey_finished 1.15 PrintFloorMagnificationSheet2F
  "2階平均床倍率シート（雪なし) " "2F (1) 3.64 3.64 0.25 13.25 3.31 13.25 3.31 0.25")
rk_print_rectangle_sheet(two_storey_required_area_2f two_storey_finished 1.16 PrintRequiredAreaSheet2F
  "2階必要耐力面積シート（雪なし) " "2F (1) 3.64 3.64 2階屋根 13.25 13.25")
rk_print_rectangle_sheet(two_storey_gravity_2f two_storey_finished 1.17 PrintGravitySheet2F
  "2階重心算定シート（雪なし) " "A2-1(4);A2-1 軽い屋根 1.8 13.25 1.82 43.41 1.82 43.41 23.85 43.41 43.41")
