#pragma once
// The codes an element stores, from the items chosen in the tool panel's
// lists (list item index, counted from 0).
//
// Each function knows its list: an item outside it (-1 for no selection, the
// blank last item of the opening deterioration list) has no code and gives 0,
// which no register uses for a stored element.
#include "core/model/model.h"

namespace rk {

// Columns: joint kind 1 釘打, 2 VP, 3 告示 (ListBox1 items 0..2).
int JointKindCode(int item);
// Walls: 1 外周壁, 2 間仕切壁 (ListBox2 items 0, 1).
int WallKindCode(int item);
// Openings: 1 外周壁マド型 .. 6 外周壁全開口 (ListBox4 items 0..5).
int OpeningTypeCode(int item);
// Deterioration of walls and openings: 1 健全, 2 分劣, 3 劣化 (ListBox3,
// ListBox5 items 0..2).
int DeteriorationCode(int item);
// Outer-wall finish, outside: 1..20 (ListBox6 items 0..19).
int OutsideFinishCode(int item);
// Outer-wall finish, inside, and both faces of a partition: 1..28 (ListBox7,
// ListBox8, ListBox9 items 0..27).
int FaceFinishCode(int item);
// Braces: specification 1..14 (ListBox10 items 0..13).
int BraceSpecCode(int item);
// Mud walls: 5 T1, 7 T2, 9 T3, 11 T4 (ListBox11 items 0..3).
int MudWallCode(int item);
// Foundations: class 1 Ⅰ (item 0), 2 Ⅱ (items 1..4), 3 Ⅲ (item 5) of ListBox12.
int FoundationClass(int item);
// Gable walls: kind 1..4 (ListBox59 items 0..3).
int GableKindCode(int item);
// Required-strength areas: first storey 1 2階床・下屋, 2 跳出しバルコニー
// (ListBox51 items 0, 1); second storey 3 2階屋根 (ListBox57 item 0).
int ReqAreaKind(Storey s, int item);
// Centre-of-gravity rectangles: kind 1..7 (ListBox52 items 0..6).
int GravityKind(int item);
// Floor-specification rectangles: floor specification 1..7 (ListBox53 items
// 0..6), roof specification 8..11 (ListBox55 items 0..3), horizontal bracing
// 12..21 (ListBox54 or ListBox56 items 0..9).
int FloorSpecCode(int item);
int RoofSpecCode(int item);
int BracingCode(int item);
// Live-load rectangles: 1..10 (ListBox58 items 0..9).
int LiveLoadCode(int item);

}  // namespace rk
