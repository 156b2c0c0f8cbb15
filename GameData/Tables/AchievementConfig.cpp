/*
 * Pairs each field of an achievement record with its column name, in the order in which the struct
 * declares them.
 */
#include "GameData/Tables/AchievementConfig.h"

namespace DATA {

void Achievement::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("Type", type);
    field("TypeId", typeId);
    field("TypeName", typeName);
    field("TypeDes", typeDes);
    field("AchDes", achDes);
    field("Gender", gender);
    field("Job", job);
    field("AwardLevel", awardLevel);
    field("TriggerLevel", triggerLevel);
    field("ExpAward", expAward);
    field("GoldAward", goldAward);
    field("bindGoldAward", bindGoldAward);
    // Four reward slots follow, each a name, a count and a bind flag. A slot takes 32 + 1 + 1 = 34
    // bytes without padding, and a count cannot exceed 255.
    field("ItemAward1", itemAward1);
    field("ItemAward1Num", itemAward1Num);
    field("Bind1", bind1);
    field("ItemAward2", itemAward2);
    field("ItemAward2Num", itemAward2Num);
    field("Bind2", bind2);
    field("ItemAward3", itemAward3);
    field("ItemAward3Num", itemAward3Num);
    field("Bind3", bind3);
    field("ItemAward4", itemAward4);
    field("ItemAward4Num", itemAward4Num);
    field("Bind4", bind4);
    field("Script", script);
    field("Trigger1", trigger1);
    field("Trigger2", trigger2);
    field("Trigger3", trigger3);
    field("Trigger4", trigger4);
    field("Trigger5", trigger5);
    // This field lies at byte 802; one byte of padding after it makes up the asserted size of 804,
    // which a new field may change.
    field("GloryOpen", gloryOpen);
}

}  // namespace DATA
