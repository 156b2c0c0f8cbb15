/*
 * Gives the members of Vipshop their field names in vipshop.xml.
 */
#include "GameData/Tables/VipshopConfig.h"

namespace DATA {

void Vipshop::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("Type", type);
    field("Icon", icon);
    field("Dicon", dicon);
    field("Index", index);
    field("Level", level);
    // XML names are case-sensitive, and this one starts in lower case.
    field("desc", desc);
    field("Price", price);
    field("Time", time);
    field("Script", script);
    field("NotSell", notSell);
}

}  // namespace DATA
