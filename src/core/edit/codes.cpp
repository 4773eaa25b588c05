/*
 * Turns a tool-panel list index into the code an element stores. Most lists add their first code
 * to the index through Offset, which also checks the index against the list's length and gives 0
 * outside it. The mud-wall and foundation lists look the code up in a small table instead, with
 * the same 0 for an index outside the table.
 */
#include "core/edit/codes.h"

#include <array>

namespace rk {

namespace {

// first + item for an item of a list of n items; 0 outside the list.
int Offset(int item, int n, int first) { return item >= 0 && item < n ? first + item : 0; }

}  // namespace

int JointKindCode(int item) { return Offset(item, 3, 1); }
int WallKindCode(int item) { return Offset(item, 2, 1); }
int OpeningTypeCode(int item) { return Offset(item, 6, 1); }
int DeteriorationCode(int item) { return Offset(item, 3, 1); }
int OutsideFinishCode(int item) { return Offset(item, 20, 1); }
int FaceFinishCode(int item) { return Offset(item, 28, 1); }
int BraceSpecCode(int item) { return Offset(item, 14, 1); }

int MudWallCode(int item) {
    static constexpr std::array<int, 4> kCodes{5, 7, 9, 11};
    return item >= 0 && item < 4 ? kCodes[static_cast<size_t>(item)] : 0;
}

int FoundationClass(int item) {
    static constexpr std::array<int, 6> kClasses{1, 2, 2, 2, 2, 3};
    return item >= 0 && item < 6 ? kClasses[static_cast<size_t>(item)] : 0;
}

int GableKindCode(int item) { return Offset(item, 4, 1); }
// The second storey's list has one item starting at code 3, so item 0 gives 3 and item 1 gives 0,
// while the first storey's items 0 and 1 give 1 and 2.
int ReqAreaKind(Storey s, int item) { return s == Storey1F ? Offset(item, 2, 1) : Offset(item, 1, 3); }
int GravityKind(int item) { return Offset(item, 7, 1); }
int FloorSpecCode(int item) { return Offset(item, 7, 1); }
int RoofSpecCode(int item) { return Offset(item, 4, 8); }
int BracingCode(int item) { return Offset(item, 10, 12); }
int LiveLoadCode(int item) { return Offset(item, 10, 1); }

}  // namespace rk
