/*
 * Ties mall goods to their XML attributes. Names are matched with case, so textDesc keeps its
 * small first letter unlike its neighbours.
 */
#include "GameData/Tables/MallConfig.h"

namespace DATA {

void Mall::Describe(FieldList& field) const
{
    field("ID", id);
    field("KeyName", keyName);
    field("Price", price);
    field("Discount", discount);
    field("Number", number);
    field("Hot", hot);
    field("Page", page);
    field("CostType", costType);
    field("Chart", chart);
    field("textDesc", textDesc);
    field("CmageDescID", cmageDescID);
    field("NotSell", notSell);
}

}  // namespace DATA
