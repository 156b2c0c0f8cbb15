/*
 * Lists the attributes that fill a map record. Several names differ by little yet feed separate
 * members, so lines must not be merged or swapped by resemblance.
 */
#include "GameData/Tables/MapConfig.h"

namespace DATA {

void Map::Describe(FieldList& field) const
{
    field("Id", id);
    field("GSIndex", gsIndex);
    field("KeyName", keyName);
    field("Logic", logic);
    field("MapType", mapType);
    field("Name", name);
    field("Script", script);
    field("MaxLevel", maxLevel);
    field("MinLevel", minLevel);
    field("PKMax", pkMax);
    field("PKMin", pkMin);
    field("Job", job);
    field("Gender", gender);
    field("TOffline", tOffline);
    // TX and TY go with TOffline, but are numbers while that is text.
    field("TX", tx);
    field("TY", ty);
    field("ItemType", itemType);
    field("ItemId", itemId);
    field("SkillType", skillType);
    field("SkillId", skillId);
    field("Hero", hero);
    // Not the same as Ride further down; each has its own member.
    field("Riding", riding);
    field("Team", team);
    field("LightXr", lightXr);
    field("LightYr", lightYr);
    field("BagDrop", bagDrop);
    field("EquipDrop", equipDrop);
    // Separate from CanTalk below: both attributes may appear on one map.
    field("Talk", talk);
    field("Dropable", dropable);
    field("Option", option);
    field("ShowUI", showUI);
    field("BackPic", backPic);
    field("EnterEffect", enterEffect);
    field("LeftEffect", leftEffect);
    field("MiniMap", miniMap);
    field("CanTalk", canTalk);
    field("KillPk", killPk);
    field("CrossHuman", crossHuman);
    field("CrossMonster", crossMonster);
    field("Ride", ride);
    field("Mask", mask);
    field("CustomMiniMap", customMiniMap);
    field("MapBg", mapBg);
    field("ShowBigThumbnail", showBigThumbnail);
    field("SoundInfo", soundInfo);
    // The mixed capitals are part of the attribute's name, since XML names are case-sensitive.
    field("PKeffectsocial", pKeffectsocial);
}

}  // namespace DATA
