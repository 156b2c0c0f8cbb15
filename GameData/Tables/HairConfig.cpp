/*
 * Ties the hair columns; a missing Sex takes Avatar's low byte.
 */
#include "GameData/Tables/HairConfig.h"

namespace DATA {

void Hair::Describe(FieldList& field) const
{
    field("Name", name);
    field("Avatar", avatar);
    field("Sex", sex);
}

}  // namespace DATA
