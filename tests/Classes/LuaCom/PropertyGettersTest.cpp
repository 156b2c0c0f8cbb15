/*
 * Checks what scripts get from the numbered property getters for templates, items, slots and the
 * local player. Each test puts known values into the game data, asks through UI or CL and compares
 * the answers, with kRefused where an index, an ID or a handle is not accepted. Handles stay in
 * script globals, so two tests can destroy the object behind one and ask again. Values may change
 * form on the way: numbers take the width of their field, and text comes in GBK or not, depending
 * on the member asked.
 */
#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "Network/Protocol/CCustomMap.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

using Proto::ITEM_INFO;

namespace {

const CLuaValue kRefused;

class PropertyGetters : public testing::Test, public ItemStage {
protected:
    struct Case {
        std::string call;
        CLuaValue answer;
    };

    // The call is added to the message because a failure would otherwise not show which row of the
    // table it belongs to.
    static void Expect(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(TestLua::Ret(c.call), c.answer) << c.call;
    }
};

TEST_F(PropertyGetters, TemplatesKeepTheirWidthsAndEncodings)
{
    DATA::Item& potion = Template(kPotion);
    CopyText(potion.name, Gbk("金创药"));
    CopyText(potion.color, Gbk("红色"));
    CopyText(potion.itemIdentifier, "last");
    potion.saveLog = 5;
    // The field is a signed byte to the reader, so 200 comes back as 200 - 256 = -56.
    potion.hit = 200;
    // Read as an unsigned 32-bit number, -1 becomes 4294967295.
    potion.sellPrice = -1;
    // IDs are cut to 16 bits, so 65536 + 1 finds item 1. Index 146 still answers, while 147 and -1
    // are refused. A handle also keeps its kind: one made for an item gets nothing from the skill,
    // magic or slot getters.
    Expect({
        {"UI:Lua_GetItemTemplatePropByID(65536 + 1, 1)", "金创药"},
        {"CL:GetItemTemplatePropByID(1, 12)", Gbk("红色")},
        {"CL:GetItemTemplatePropByID(1, 11)", true},
        {"CL:GetItemTemplatePropByID(1, 99)", -56},
        {"CL:GetItemTemplatePropByID(1, 126)", 4294967295u},
        {"CL:GetItemTemplatePropByHandle(CL:GetItemTemplateHandleByKeyName('health_potion_s'), 146)", "last"},
        {"CL:GetItemTemplatePropByID(1, 147)", kRefused},
        {"CL:GetItemTemplatePropByID(1, -1)", kRefused},
        {"UI:Lua_GetItemTemplatePropByID(60000, 0)", kRefused},
        {"UI:Lua_GetSkillTemplatePropByID(101, 0)", 101},
        {"CL:GetSkillTemplatePropByID(101, 141)", kRefused},
        {"CL:GetSkillPropByHandle(CL:GetItemTemplateHandleByID(1), 0)", kRefused},
        {"CL:GetMagicTemplatePropByHandle(CL:GetItemTemplateHandleByID(1), 0)", kRefused},
        {"CL:GetItemGUIDataPropByType(CL:GetItemTemplateHandleByID(1), 0)", kRefused},
        {"CL:GetSuitPropByID(1, 0)", 1},
        {"CL:GetSuitPropByID(1, 33)", kRefused},
        {"CL:GetSuitItemListByID(1)", LuaListOf(*DBManager::GetInstance()->GetSuitData(1))},
        {"CL:GetAttrProp(2, 3)", TestLua::Ret("UI:Lua_GetAttrProp(2, 1)")},
        {"CL:GetMonsterTemplateProperty('slime', 3)", 1899105100},
        {"CL:GetMonsterTemplateProperty('slime', 0)", kRefused},
        {"UI:Lua_GetMapNameByKeyName('nowhere')", kRefused},
    });
    EXPECT_EQ(TestLua::Ret("CL:GetFashionInfo(1)").Length(), 6);
}

TEST_F(PropertyGetters, AnItemsHandleDiesWithIt)
{
    Template(kSword).timeLimit = 100;
    Add(Guid(1), kSword, 63, 2, [](ITEM_INFO& item) {
        // For an item's own name CL gives plain text and UI gives GBK, the reverse of what the two
        // do for the template texts above.
        item.itemName = Gbk("屠龙刀");
        // Of a life of 3, a wait of 1500 leaves 2 at index 157. After 3000 more the life has run
        // out, and the same index refuses.
        item.lifeTime = 3;
        item.extLength = 128;
        item.ext[28] = 7;
        item.ext[60] = 5;
        // Bytes 62 and 63 are read as one little-endian number, 0 + 1 * 256 = 256. Byte 64 must
        // stay out of it; 0xFF as a signed byte is the -1 expected at index 175.
        item.ext[63] = 1;
        item.ext[64] = 0xFF;
        CCustomMap custom;
        custom.SetVarInt("stars", 4);
        custom.serialize(item.custom);
    });
    client.Wait(1500);
    TestLua::Run("guid = '" + std::to_string(Guid(1)) + "'; item = CL:GetItemEntityHandleByGUID(guid)");
    Expect({
        {"CL:GetItemEntityPropByHandle(item, 0)", 101},
        {"CL:GetItemEntityPropByHandle(item, 149)", "屠龙刀"},
        {"UI:Lua_GetItemEntityPropByGUID(guid, 149)", Gbk("屠龙刀")},
        {"UI:Lua_GetItemEntityPropByHandle(item, 150)", self},
        {"CL:GetItemEntityPropByHandle(item, 157)", 2},
        {"CL:GetItemEntityPropByHandle(item, 160)", kRefused},
        {"CL:GetItemEntityPropByHandle(item, 170)", LuaList(7, 0, 0)},
        {"CL:GetItemEntityPropByHandle(item, 174)", LuaList(LuaList(5, 256))},
        {"CL:GetItemEntityPropByHandle(item, 175)", -1},
        {"CL:GetItemEntityPropByHandle(item, 177)", kRefused},
        {"UI:Lua_GetItemEntityCustomVarInt(item, 'stars')", 4},
        {"UI:Lua_GetItemEntityCustomVarInt(item, 'absent')", 0},
        {"UI:Lua_PackageFindItemPosById(101)", LuaList(1, 1)},
        {"UI:Lua_PackageGetGUIDByPos(41)", Guid(1)},
        {"UI:Lua_GetPackageItemGUIDList()", LuaList(Guid(1))},
    });
    client.Wait(3000);
    Expect({{"CL:GetItemEntityPropByHandle(item, 157)", kRefused}});

    // The new record may well take the old one's address.
    Destroy(Guid(1));
    // The GUID is the same as before and the address may be too, yet the old handle must stay
    // dead, so neither of them can be what proves a handle valid.
    Add(Guid(1), kSword, 411);
    Store().UpdataItemToUI();
    Expect({{"UI:Lua_GetItemEntityPropByHandle(item, 147)", kRefused},
            {"UI:Lua_GetItemEntityCustomVarStr(item, 'stars')", kRefused}});
    const CLuaValue worn = TestLua::Ret("UI:Lua_GetPlayerSelfEquipData()");
    EXPECT_EQ(worn.Length(), 64);
    EXPECT_EQ(LuaList(worn[21], worn[22]), LuaList("0", Guid(1)));
}

TEST_F(PropertyGetters, SlotsAreWrittenOnlyAliveAndWithTheRightType)
{
    auto slot = std::make_unique<ItemGUIDataCL>();
    LuaAux::SetValue("slot", slot->GetHandle());
    // The setter takes its value from the global LuaArg, which therefore has to be filled before
    // the call. The flag that comes back tells whether the value was accepted.
    const auto set = [](int index, const CLuaValue& value) {
        LuaAux::SetValue("LuaArg", value);
        return TestLua::Eval("UI:Lua_SetItemGUIDataPropByType(slot, " + std::to_string(index) + ")").GetBool();
    };
    // Slot fields are 16 bits wide here: 65536 + 7 is stored as 7.
    EXPECT_TRUE(set(0, Guid(9)) && set(3, 65536 + 7) && set(15, true));
    // A text does not fit the number at index 5, which still reads 1 below.
    EXPECT_FALSE(set(5, "many") || set(12, 1) || set(16, 1));
    Expect({
        {"CL:GetItemGUIDataPropByType(slot, 0)", Guid(9)},
        {"CL:GetItemGUIDataPropByType(slot, 3)", 7},
        {"CL:GetItemGUIDataPropByType(slot, 4)", 65535},
        {"UI:Lua_GetItemGUIDataPropByType(slot, 5)", 1},
        {"UI:Lua_GetItemGUIDataPropByType(slot, 13)", -1},
        {"UI:Lua_GetItemGUIDataPropByType(slot, 15)", true},
    });
    // The script keeps its handle after the object is gone, and both writing and reading through
    // it are then refused.
    slot.reset();
    EXPECT_FALSE(set(5, 1));
    Expect({{"CL:GetItemGUIDataPropByType(slot, 0)", kRefused}});
}

TEST_F(PropertyGetters, TheLocalPlayerReadsDifferentlyByGuid)
{
    CPlayer& player = *GameSence::GetInstance()->GetSelfRole();
    SRoleProp& prop = player.GetRoleProperty();
    prop[RoleAttr::Level] = 9;
    // Index 18 has two sources: the getter for oneself reads the level, 9, and the getter by GUID
    // reads this field, 4, although both mean the same player.
    prop.appearLevel = 4;
    // Index 5 has to follow the player's current position and not this stored value.
    prop.x = 999;
    // With all 64 bits set the signed value is -1. It is handed over as text, since a double
    // cannot hold every 64-bit number exactly.
    prop.extAttributes[7] = ~uint64_t{0};
    LuaAux::SetValue("me", self);
    Expect({
        {"UI:Lua_GetPlayerSelfPropBase(18)", 9},
        {"UI:Lua_GetPlayerPropBase(me, 18)", 4},
        {"CL:GetPlayerSelfPropBase(1)", "Hero"},
        {"CL:GetPlayerSelfPropBase(5)", player.GetCurPosition().x},
        {"CL:GetPlayerSelfPropBase(22)", kRefused},
        {"CL:GetPlayerPropBase('12345', 0)", kRefused},
        {"CL:GetPlayerProperty32(me, 499)", 0},
        {"CL:GetPlayerSelfProperty32(500)", kRefused},
        {"UI:Lua_GetPlayerSelfProperty64(7)", "-1"},
        {"UI:Lua_GetPlayerProperty64(me, 8)", kRefused},
        {"CL:GetTeamPropByPlayerGUIDAll(me, 2)", true},
        {"CL:GetTeamPropByPlayerGUIDAll(me, 6)", "village"},
        {"UI:Lua_GetPlayerStatus()", 2},
    });
    EXPECT_EQ(TestLua::Eval("UI:Lua_RoleSetDrawAvatar(me, false)"), CLuaValue(true));
    EXPECT_FALSE(player.GetAvatar()->GetDrawAvatar());
    EXPECT_EQ(TestLua::Eval("{CL:GetBasicSetting(1999), CL:GetBasicSetting(2002), CL:GetBasicSetting(3000)}"),
              LuaList(true, true, false));
}

}  // namespace
