# Acceptance of printing: every sheet of both calculated finished fixtures,
# list 1 then list 2 of the print dialog, all ticked, into one PDF per run.
# The pages, orientations and texts are worked out by hand in
# print_acceptance.md from the dialog's list table, the fixtures' data and the
# hand-checked goldens of golden/calc; never from the program's output.
set(RK_PRINT_ACCEPTANCE ${CMAKE_CURRENT_SOURCE_DIR}/print_acceptance.cmake)

set(RK_EVERY "名：壁表検証邸 　 ;2024/3/05 pm 02:07:09;（計画名    壁表検証邸")

# ---- one storey, without snow: 17 + 6 entries, 25 pages
set(one_sheets
    PrintGeneralItemsSheet:3 PrintColumnWallPlan1F:1 PrintWallSpecPlan1F:1 PrintFramePlan1F:1
    PrintFoundationPlan:1 PrintWallSheet1F:1 PrintFloorMagnificationSheet1F:1 PrintRequiredAreaSheet1F:1
    PrintGravitySheet1F:1 PrintRigidityPlan1F:1 PrintTorsionPlan1F:1 PrintStiffnessEccentricitySheet:1
    PrintRequiredStrengthFloorLoad:1 PrintRequiredStrengthArt88:1 PrintFeSheet:1 PrintJudgementFloorLoad:1
    PrintJudgementArt88:1 PrintHardwarePlan1F:1 PrintNValueSheet:1 PrintNValueSheet:1 PrintNValueSheet:1
    PrintNValueSheet:1 PrintNValueSheet:1)
set(one_titles
    "一般事項・補強方針" - - "１階壁・柱 伏図" "１階･壁仕様 伏図" "１階軸組要素伏図" "基礎伏図"
    "1階壁耐力剛性　シート（雪なし）" "1階平均床倍率シート（雪なし) " "1階必要耐力面積シート（雪なし) "
    "1階重心算定シート（雪なし) " "1階剛心算定伏図（雪なし) " "1階ねじり剛性伏図（雪なし) "
    "剛性率・偏心率　シート（雪なし) " "必要耐力（均し床荷重法・雪なし) " "必要耐力（令88条法・雪なし) "
    "偏心率と床仕様低減シート（雪なし) " "耐震診断補強判定書（均し床荷重法・雪なし) "
    "耐震診断補強判定書（令88条法・雪なし) " "1階告示金物伏図(雪なし)"
    "診断用N値計算シート       (雪なし   Y0.00通軸組  )" "診断用N値計算シート       (雪なし   Y3.00通軸組  )"
    "診断用N値計算シート       (雪なし   X0.00通軸組  )" "診断用N値計算シート       (雪なし   X2.00通軸組  )"
    "診断用N値計算シート       (雪なし   X4.00通軸組  )")
set(one_args
    "-DPAGE1=1階外周部に構造用合板の耐力壁を増設する|柱頭柱脚の接合部を告示金物で補強する|無筋の基礎は鉄筋コンクリートで補強する"
    "-DPAGE4=2*１階壁・柱 伏図|居間|和室"
    "-DPAGE7=2*基礎伏図|居間|和室"
    "-DPAGE8=方向 補No 通 始点 タイプ 仕様 壁長"
    "-DPAGE15=(0.28+Ws)xA1xZ|xCg|=2.78|積雪荷重(Ws)--積雪なしのときは表示されません。"
    "-DNOT15=1.1m 1.2m|0.26 0.29"
    "-DPAGE16=6.383"
    "-DPAGE17=偏心率と床仕様による低減係数Feは下表により求めます。"
    "-DPAGE18=必要耐力(kN) 2.78 2.78|評点(保耐/必耐) 5.03 4.39|上部構造評点 4.39"
    "-DPAGE19=必要耐力(kN) 6.38 6.38|評点(保耐/必耐) 2.19 1.91|上部構造評点 1.91"
    "-DPAGE20=2*1階告示金物伏図"
    "-DPAGE21=Y0.00 1階 X0.00 2.37 -0.98 0.8|1.96x0.4 0.89"
    "-DPAGE5=1階壁仕様 伏図|Mﾗ1|P1G1|S3G3|2*P2|G4G5|居間|和室"
    "-DPAGE6=2*１階軸組要素伏図|2*B5|居間|和室")
add_test(NAME rk_driver_print_all_one_storey
         COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> -DIN=${RK_GOLDEN}/one_storey_finished.rk5
                 -DDIR=${RK_DRIVER_OUT}/rk_driver_print_all_one_storey
                 -DOUT=all_one_storey.pdf -DSTATUS=0
                 "-DARGS=--calc;both;--check;all"
                 "-DSHEETS=${one_sheets}" "-DTITLES=${one_titles}" "-DEVERY=${RK_EVERY}"
                 "-DSIDES=P;P;P;P;P;P;P;L;P;P;P;P;P;P;P;P;L;P;P;P;L;L;L;L;L"
                 ${one_args} -P ${RK_PRINT_ACCEPTANCE})

# ---- two storeys, without and with snow: 26 + 8 entries, 36 pages
set(two_sheets
    PrintGeneralItemsSheet:3 PrintColumnWallPlan1F:1 PrintWallSpecPlan1F:1 PrintFramePlan1F:1
    PrintFoundationPlan:1 PrintWallSheet1F:1 PrintFloorMagnificationSheet1F:1 PrintRequiredAreaSheet1F:1
    PrintGravitySheet1F:1 PrintRigidityPlan1F:1 PrintTorsionPlan1F:1 PrintColumnWallPlan2F:1
    PrintWallSpecPlan2F:1 PrintFramePlan2F:1 PrintWallSheet2F:1 PrintFloorMagnificationSheet2F:1
    PrintRequiredAreaSheet2F:1 PrintGravitySheet2F:1 PrintRigidityPlan2F:1 PrintTorsionPlan2F:1
    PrintStiffnessEccentricitySheet:1 PrintRequiredStrengthFloorLoad:1 PrintRequiredStrengthArt88:1
    PrintFeSheet:1 PrintJudgementFloorLoad:1 PrintJudgementArt88:1 PrintHardwarePlan1F:1 PrintHardwarePlan2F:1
    PrintNValueSheet:1 PrintNValueSheet:1 PrintNValueSheet:1 PrintNValueSheet:1 PrintNValueSheet:1
    PrintNValueSheet:1)
set(two_sides "P;P;P;P;P;P;P;L;P;P;P;P;P;P;P;P;L;P;P;P;P;P;P;P;P;L;P;P;P;P;L;L;L;L;L;L")
# The titles of one snow case: "雪なし" or "積雪時".
function(rk_two_storey_titles out snow)
  if(snow STREQUAL "0")
    set(t "1階壁耐力剛性　シート（雪なし）" "1階平均床倍率シート（雪なし) " "1階必要耐力面積シート（雪なし) "
          "1階重心算定シート（雪なし) " "1階剛心算定伏図（雪なし) " "1階ねじり剛性伏図（雪なし) "
          "２階柱・壁 伏図" "２階壁仕様 伏図" "２階軸組要素伏図"
          "2階壁耐力剛性シート(雪なし)" "2階平均床倍率シート（雪なし) " "2階必要耐力面積シート（雪なし) "
          "2階重心算定シート（雪なし) " "2階剛心算定伏図（雪なし) " "2階ねじり剛性伏図（雪なし) "
          "剛性率・偏心率　シート（雪なし) " "必要耐力（均し床荷重法・雪なし) " "必要耐力（令88条法・雪なし) "
          "偏心率と床仕様低減シート（雪なし) " "耐震診断補強判定書（均し床荷重法・雪なし) "
          "耐震診断補強判定書（令88条法・雪なし) " "1階告示金物伏図(雪なし)" "2階告示金物伏図(雪なし)")
    set(word "雪なし")
  else()
    set(t "1階壁耐力剛性　シート（積雪時）" "1階平均床倍率シート (積雪時)" "1階必要耐力面積シート (積雪時)"
          "1階重心算定シート (積雪時 )" "1階剛心算定伏図 (積雪時)" "1階ねじり剛性伏図 (積雪時)"
          "２階柱・壁 伏図" "２階壁仕様 伏図" "２階軸組要素伏図"
          "2階壁耐力剛性シート(積雪時)" "2階平均床倍率シート (積雪時)" "2階必要耐力面積シート (積雪時)"
          "2階重心算定シート (積雪時)" "2階剛心算定伏図 (積雪時)" "2階ねじり剛性伏図 (積雪時)"
          "剛性率・偏心率　シート (積雪時)" "必要耐力（均し床荷重法・積雪時)" "必要耐力（令88条法・積雪時)"
          "偏心率と床仕様低減シート(積雪時)" "耐震診断補強判定書（均し床荷重法・積雪時)"
          "耐震診断補強判定書（令88条法・積雪時)" "1階告示金物伏図(積雪時)" "2階告示金物伏図(積雪時)")
    set(word "積雪時")
  endif()
  set(all "一般事項・補強方針" - - "１階壁・柱 伏図" "１階･壁仕様 伏図" "１階軸組要素伏図" "基礎伏図" ${t})
  foreach(line Y0.00 Y4.00 X0.00 X2.00 X4.00 X6.00)
    list(APPEND all "診断用N値計算シート       (${word}   ${line}通軸組  )")
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

set(two_common
    "-DPAGE1=2階外周部の耐力壁に構造用合板を張り増す|1階の劣化した壁を補修する|基礎のひび割れを樹脂注入で補修する"
    "-DPAGE4=2*１階壁・柱 伏図|居間|台所"
    "-DPAGE7=2*基礎伏図|居間|台所"
    "-DPAGE14=２階柱・壁 伏図|2階柱・壁 伏図|寝室|洋室"
    "-DPAGE29=2*1階告示金物伏図"
    "-DPAGE30=2*2階告示金物伏図"
    "-DPAGE5=1階壁仕様 伏図|Mﾗ1|P1G1|S3G3|P2ﾗ1|G5G5|居間|台所"
    "-DPAGE6=2*１階軸組要素伏図|2*B5|居間|台所"
    "-DPAGE15=２階壁仕様 伏図|2階壁仕様 伏図|Mﾗ1|P1G1|S3G3|P2G5|G4G4|寝室|洋室"
    "-DPAGE16=2*２階軸組要素伏図|2*B7|寝室|洋室")

rk_two_storey_titles(titles0 0)
add_test(NAME rk_driver_print_all_two_storey_snow0
         COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> -DIN=${RK_GOLDEN}/two_storey_finished.rk5
                 -DDIR=${RK_DRIVER_OUT}/rk_driver_print_all_two_storey_snow0
                 -DOUT=all_two_storey_snow0.pdf -DSTATUS=0
                 "-DARGS=--calc;both;--check;all"
                 "-DSHEETS=${two_sheets}" "-DTITLES=${titles0}" "-DEVERY=${RK_EVERY}" "-DSIDES=${two_sides}"
                 ${two_common}
                 "-DPAGE24=(0.28QKfl2+Ws)|xA2xZxCg|=5.19|(0.72QKfl1+Ws)|xA1xCdxZxCg|=14.88"
                 "-DNOT24=1.1m 1.2m|0.26 0.29"
                 "-DPAGE25=7.936|17.433"
                 "-DPAGE26=1/(3.33Rex+0.5)=|0.94"
                 "-DPAGE27=必要耐力(kN) 14.88 5.19 14.88 5.19|評点(保耐/必耐) 2.74 2.24 1.28 2.33|上部構造評点 1.28"
                 "-DPAGE28=必要耐力(kN) 17.43 7.94 17.43 7.94|評点(保耐/必耐) 2.34 1.46 1.10 1.52|上部構造評点 1.10"
                 "-DPAGE31=Y0.00 2階 X0.00 1.09 0 0.8|1.96x0.4 0.24 CPL"
                 -P ${RK_PRINT_ACCEPTANCE})

rk_two_storey_titles(titles1 1)
add_test(NAME rk_driver_print_all_two_storey_snow1
         COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:rk_driver> -DIN=${RK_GOLDEN}/two_storey_finished.rk5
                 -DDIR=${RK_DRIVER_OUT}/rk_driver_print_all_two_storey_snow1
                 -DOUT=all_two_storey_snow1.pdf -DSTATUS=0
                 "-DARGS=--snow;1;--calc;both;--check;all"
                 "-DSHEETS=${two_sheets}" "-DTITLES=${titles1}" "-DEVERY=${RK_EVERY}" "-DSIDES=${two_sides}"
                 ${two_common}
                 "-DPAGE24=(0.28QKfl2+Ws)|xA2xZxCg|=10.36|(0.72QKfl1+Ws)|xA1xCdxZxCg|=24.95|一般地 1m 1.1m 1.2m 1.3m 1.4m 1.5m 1.6m 1.7m 1.8m 1.9m|0.00 0.26 0.29 0.31 0.34 0.36 0.39 0.42 0.44 0.47 0.49"
                 "-DPAGE25=15.344|26.962"
                 "-DPAGE26=1/(3.33Rex+0.5)=|0.86"
                 "-DPAGE27=必要耐力(kN) 24.95 10.36 24.95 10.36|評点(保耐/必耐) 1.92 1.50 0.86 1.90|上部構造評点 0.86"
                 "-DPAGE28=必要耐力(kN) 26.96 15.34 26.96 15.34|評点(保耐/必耐) 1.78 1.01 0.79 1.28|上部構造評点 0.79"
                 "-DPAGE31=Y0.00 2階 X0.00 2.37 0 0.8|1.96x(0.4+0.0056d) -1.44 釘"
                 -P ${RK_PRINT_ACCEPTANCE})
set_tests_properties(rk_driver_print_all_one_storey rk_driver_print_all_two_storey_snow0
                     rk_driver_print_all_two_storey_snow1 PROPERTIES ENVIRONMENT "LC_ALL=C")
