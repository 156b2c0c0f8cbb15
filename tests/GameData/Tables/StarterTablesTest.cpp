/*
 * Holds the XML tables of the content folder to rules that loading them does not enforce. The
 * first test reads the raw rows beside the field layout of their table and reports numbers left
 * out, attributes the layout does not know and texts too long for their field. The second goes
 * through the DBManager singleton and follows references from the records of one table into
 * another. Failures name the table and the value concerned, so that they lead straight to the row.
 */
#include "Foundation/Serialize/Xml.h"
#include "GameData/Tables/AllTables.h"
#include "GameData/Tables/DBManager.h"
#include "tests/GameData/Support/TableFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace DATA;

namespace {

// The rows point into `document`, so the caller owns it and must keep it alive for as long as it
// uses them.
std::vector<const TiXmlElement*> ReadRows(const TableLayout& layout, TiXmlDocument& document)
{
    EXPECT_TRUE(LoadXmlFile(document, ContentDir() + "DB/" + layout.name + ".xml")) << layout.name;
    const TiXmlElement* root = document.RootElement();
    // The rows of the jump table lie one element deeper than those of the other tables.
    return XmlChildren(root && layout.name == "jump" ? root->FirstChildElement() : root);
}

/// Whether an absent attribute repeats the integer before it.
bool Repeats(const TableLayout::Field& field)
{
    // These read as 0 when absent, whatever number stands before them, so a row may leave them
    // out.
    static const std::set<std::string> kZeroIfAbsent = {"UpgradeExp", "SceneEffectId", "NameColor", "NotKilledImage",
                                                        "KilledImage"};
    return !field.isText && !kZeroIfAbsent.contains(field.attribute);
}

// An attribute that is misspelt, cut or left out loads without complaint, and gives a wrong game.
TEST(StarterTables, NoFieldInheritsAValue)
{
    for (const TableLayout& layout : TableLayout::All()) {
        TiXmlDocument document;
        const auto rows = ReadRows(layout, document);
        EXPECT_FALSE(rows.empty()) << layout.name;
        for (const TiXmlElement* row : rows) {
            SCOPED_TRACE(layout.name + " " + row->FirstAttribute()->Value());
            // Back to 0 for each row, because repetition does not cross from one element to the
            // next.
            int previous = 0;
            for (const auto& field : layout.fields) {
                // Fields must be walked in layout order. A failed query leaves `previous` alone,
                // so after Id="7" an absent next field finds 7, the value it would inherit, and is
                // reported; after a 0 it passes. The exchange then clears it, so that one gap is
                // not reported again for the fields behind it.
                if (Repeats(field) && row->QueryIntAttribute(field.attribute, &previous) != TIXML_SUCCESS) {
                    EXPECT_EQ(std::exchange(previous, 0), 0) << "add " << field.attribute << "=\"0\"";
                }
            }
            // The other direction: a misspelt name shows up as an attribute that no field has.
            for (const TiXmlAttribute* attribute = row->FirstAttribute(); attribute; attribute = attribute->Next()) {
                const auto field = std::ranges::find(layout.fields, attribute->Name(), &TableLayout::Field::attribute);
                // Asserted, not expected, because the next check dereferences `field`.
                ASSERT_NE(field, layout.fields.end()) << attribute->Name() << " is unknown";
                // The terminator takes one byte, so a field of 32 bytes holds 31 characters and a
                // text of 32 is already cut.
                EXPECT_FALSE(field->isText && attribute->ValueStr().size() >= field->size)
                    << field->attribute << " is cut";
            }
        }
    }
}

/// Each record's `field` is empty or 0, or names a record of `target`.
template <class Config, class Field, class Target>
void ExpectResolves(const Config* table, Field field, const Target* target)
{
    for (const auto* record : table->records) {
        const auto& key = record->*field;
        bool resolves;
        // Character arrays hold key names and other fields hold numeric ids. The reference has to
        // be stripped first, since a reference to an array is not itself an array type.
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(key)>>)
            resolves = !key[0] || target->GetByKeyName(key);
        else
            resolves = !key || target->Get(key);
        EXPECT_TRUE(resolves) << Config::kFile.name << " names " << key << ", unknown to " << Target::kFile.name;
    }
}

TEST(StarterTables, EveryReferenceResolves)
{
    const StarterTables starter;
    const DBManager* tables = DBManager::GetInstance();
    const auto* items = tables->GetItemConfig();
    const auto* maps = tables->GetMapConfig();
    const auto* buffs = tables->GetBuffConfig();

    // The checks below loop over records and would pass on empty tables, so one known map is
    // looked up first.
    EXPECT_STREQ(maps->GetByKeyName("forest")->name, "Mistwood");
    ExpectResolves(items, &Item::suit, tables->GetSuitConfig());
    ExpectResolves(items, &Item::buffId1, buffs);
    ExpectResolves(items, &Item::fashionId, tables->GetFashionConfig());
    ExpectResolves(buffs, &Buff::avatar, tables->GetAvatarConfig());
    ExpectResolves(tables->GetSkillConfig(), &Skill::buffId, buffs);
    ExpectResolves(tables->GetSkillConfig(), &Skill::selfBuffId, buffs);
    ExpectResolves(tables->GetMonsterConfig(), &Monster::drop, items);
    ExpectResolves(tables->GetMonsterConfig(), &Monster::skill1, tables->GetSkillConfig());
    ExpectResolves(tables->GetMonsInfoConfig(), &MonsInfo::keyName, tables->GetMonsterConfig());
    ExpectResolves(tables->GetMonsInfoConfig(), &MonsInfo::mapName, maps);
    ExpectResolves(tables->GetNpcGenConfig(), &NpcGen::keyName, tables->GetNPCConfig());
    ExpectResolves(tables->GetNpcGenConfig(), &NpcGen::mapName, maps);
    ExpectResolves(tables->GetNpcQuestBindingConfig(), &NpcQuestBinding::npcKeyName, tables->GetNPCConfig());
    ExpectResolves(tables->GetJumpConfig(), &Jump::fromMap, maps);
    ExpectResolves(tables->GetJumpConfig(), &Jump::toMap, maps);
    // In the region and icon tables `keyName` holds the key of a map.
    ExpectResolves(tables->GetReliveRegionConfig(), &RegionCommon::keyName, maps);
    ExpectResolves(tables->GetWorldIconConfig(), &WorldIcon::keyName, maps);
    ExpectResolves(tables->GetMapiconConfig(), &Mapicon::keyName, maps);
    ExpectResolves(tables->GetShopConfig(), &Shop::itemKeyName, items);
    ExpectResolves(tables->GetMallConfig(), &Mall::keyName, items);
    ExpectResolves(tables->GetAchievementConfig(), &Achievement::itemAward1, items);
}

}  // namespace
