/*
 * Pairs each member of a region record with the attribute name under which a FieldList handles it.
 */
#include "GameData/Tables/RegionConfig.h"

namespace DATA {

void RegionCommon::Describe(FieldList& field) const
{
    field("KeyName", keyName);
    field("left", left);
    field("top", top);
    field("width", width);
    field("height", height);
    field("top2", top2);
    field("left2", left2);
    field("BorderStyle", borderStyle);
    field("RenderType", renderType);
}

}  // namespace DATA
