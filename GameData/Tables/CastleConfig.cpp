/*
 * Ties the castle columns to `Castle`; a missing ReliveY or ReliveR repeats the number before it.
 */
#include "GameData/Tables/CastleConfig.h"

namespace DATA {

void Castle::Describe(FieldList& field) const
{
    field("Name", name);
    field("DstMap", dstMap);
    field("BasilicaMap", basilicaMap);
    field("ReliveMap", reliveMap);
    field("ReliveX", reliveX);
    field("ReliveY", reliveY);
    field("ReliveR", reliveR);
}

}  // namespace DATA
