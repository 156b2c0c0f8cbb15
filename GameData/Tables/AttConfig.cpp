/*
 * Pairs the four fields of an attribute record with their column names.
 */
#include "GameData/Tables/AttConfig.h"

namespace DATA {

void Att::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("ChinaName", chinaName);
    field("KeyName", keyName);
}

}  // namespace DATA
