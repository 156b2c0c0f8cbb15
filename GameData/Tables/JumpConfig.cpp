/*
 * Ties the source and destination rectangles of a jump to their attributes. Most names are lower
 * case with underscores, but ShowEffect and NotShowPathFindingPoint are not, and case matters.
 */
#include "GameData/Tables/JumpConfig.h"

namespace DATA {

void Jump::Describe(FieldList& field) const
{
    field("from_map", fromMap);
    field("from_left", fromLeft);
    field("from_top", fromTop);
    field("from_width", fromWidth);
    field("from_height", fromHeight);
    field("to_map", toMap);
    field("to_left", toLeft);
    field("to_top", toTop);
    field("to_width", toWidth);
    field("to_height", toHeight);
    field("jump_pic", jumpPic);
    field("ShowEffect", showEffect);
    field("NotShowPathFindingPoint", notShowPathFindingPoint);
}

}  // namespace DATA
