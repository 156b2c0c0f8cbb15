/*
 * Pairs each field of an avatar record with its column name, in declaration order.
 */
#include "GameData/Tables/AvatarConfig.h"

namespace DATA {

void Avatar::Describe(FieldList& field) const
{
    field("ID", id);
    field("AvatarType", avatarType);
    field("ModelShow", modelShow);
    field("ModelID", modelID);
    field("Name", name);
    field("HpShow", hpShow);
    field("ModifyHead", modifyHead);
    field("Head", head);
    field("NameShow", nameShow);
    field("ModifyName", modifyName);
    field("VIPShow", vipShow);
    field("GuildShow", guildShow);
    field("SpouseShow", spouseShow);
    field("MasterApprenticeShow", masterApprenticeShow);
    field("TitleShow", titleShow);
    // Flag and look work together: HairShow 0 removes the hair whatever HairID holds, while
    // HairShow 1 with HairID 0 keeps the role's own. Shadow, wings and weapons follow the same
    // pattern.
    field("HairShow", hairShow);
    field("HairID", hairID);
    field("ShadowShow", shadowShow);
    field("ShadowID", shadowID);
    field("WingShow", wingShow);
    field("WingID", wingID);
    field("WeaponsShow", weaponsShow);
    field("WeaponsID", weaponsID);
    field("RightClikMenuShow", rightClikMenuShow);
    field("ChangeLevel", changeLevel);
    // In hundredths, so 150 draws the role at one and a half times its size.
    field("Bodysize", bodysize);
    field("Remarks", remarks);
    field("Type", type);
}

}  // namespace DATA
