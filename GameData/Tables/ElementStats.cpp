/*
 * Ties ten columns to the element values; a missing one repeats its predecessor, so ED1 may take
 * EA5.
 */
#include "GameData/Tables/ElementStats.h"

namespace DATA {

void ElementStats::Describe(FieldList& field) const
{
    field("EA1", ea1);
    field("EA2", ea2);
    field("EA3", ea3);
    field("EA4", ea4);
    field("EA5", ea5);
    field("ED1", ed1);
    field("ED2", ed2);
    field("ED3", ed3);
    field("ED4", ed4);
    field("ED5", ed5);
}

}  // namespace DATA
