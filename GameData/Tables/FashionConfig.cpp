/*
 * Ties the fashion columns to `Fashion`. The order of the calls is part of the format, since an
 * integer column without a value repeats the one before it.
 */
#include "GameData/Tables/FashionConfig.h"

namespace DATA {

void Fashion::Describe(FieldList& field) const
{
    field("Id", id);
    // A look that should stay unchanged needs an explicit 0: with ClothModelID 12 and no
    // WeapModelID, the weapon's model becomes 12 too.
    field("ClothModelID", clothModelID);
    field("WeapModelID", weapModelID);
    field("HairModelID", hairModelID);
    field("WingModelID", wingModelID);
    field("ShadowID", shadowID);
    field("ClothBigIcon", clothBigIcon);
    field("WeapBigIcon", weapBigIcon);
    field("HairBigIcon", hairBigIcon);
    field("WingBigIcon", wingBigIcon);
    field("HairShow", hairShow);
    field("WeaponsShow", weaponsShow);
    field("WingShow", wingShow);
    field("BigIconHairShow", bigIconHairShow);
    field("BigIconWeaponsShow", bigIconWeaponsShow);
    field("BigIconWingShow", bigIconWingShow);
    field("UseXPAction", useXPAction);
    // Offsets keep the low 16 bits, so -5 in the XML is stored as 65531.
    field("WeapOffX", weapOffX);
    field("WeapOffY", weapOffY);
    field("HairOffX", hairOffX);
    field("HairOffY", hairOffY);
    field("WingOffX", wingOffX);
    field("WingOffY", wingOffY);
    field("SheildID", sheildID);
    field("SheildShow", sheildShow);
    field("SheildBigIcon", sheildBigIcon);
    field("SheildOffX", sheildOffX);
    field("SheildOffY", sheildOffY);
    field("HatID", hatID);
    field("HatShow", hatShow);
    field("HatBigIcon", hatBigIcon);
    field("BigIconHatShow", bigIconHatShow);
    field("HatOffX", hatOffX);
    field("HatOffY", hatOffY);
}

}  // namespace DATA
