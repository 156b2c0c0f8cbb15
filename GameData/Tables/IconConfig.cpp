/*
 * Ties the icon columns to `Icon`, including a numbered set for each image.
 */
#include "GameData/Tables/IconConfig.h"

namespace DATA {

void Icon::Describe(FieldList& field) const
{
    field("IconID", iconID);
    // Columns count from 1 and the array from 0: ImageID1 and Left1 fill images[0].
    for (size_t i = 0; i < std::size(images); ++i) {
        field(Numbered("ImageID", i + 1), images[i].imageID);
        field(Numbered("Param", i + 1), images[i].param);
        field(Numbered("Left", i + 1), images[i].left);
        field(Numbered("Top", i + 1), images[i].top);
        field(Numbered("Right", i + 1), images[i].right);
        field(Numbered("Bottom", i + 1), images[i].bottom);
    }
    field("Text", text);
}

}  // namespace DATA
