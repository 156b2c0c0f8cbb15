/*
 * Ties each refine level's ten bonus pairs to numbered attributes, counted from 1: atts[0] takes
 * Att1 and AttValue1.
 */
#include "GameData/Tables/ItemRefineConfig.h"

namespace DATA {

void ItemRefine::Describe(FieldList& field) const
{
    field("Level", level);
    for (size_t i = 0; i < std::size(atts); ++i) {
        field(Numbered("Att", i + 1), atts[i].att);
        field(Numbered("AttValue", i + 1), atts[i].attValue);
    }
    field("Icon", icon);
}

}  // namespace DATA
