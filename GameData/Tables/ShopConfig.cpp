/*
 * Pairs each member of a Shop row with its attribute name, in the order of the struct.
 */
#include "GameData/Tables/ShopConfig.h"

namespace DATA {

void Shop::Describe(FieldList& field) const
{
    field("Id", id);
    field("Icon", icon);
    field("Name", name);
    field("Index", index);
    field("ItemKeyName", itemKeyName);
    field("NotSell", notSell);
    field("ItemNum", itemNum);
    field("Time", time);
    field("Discount", discount);
}

}  // namespace DATA
