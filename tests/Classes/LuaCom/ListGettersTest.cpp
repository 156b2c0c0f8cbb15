// The lists and single values that `CL` hands the scripts, read through the real Lua state of a client in the world.
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class ListGetters : public testing::Test, public ItemStage {
protected:
    static RDSmartPtr<CPlayer> AddPlayerAt(uint64_t guid, std::string_view name, int dx, int dy)
    {
        const TerrainPoint self = GameSence::GetInstance()->GetSelfRole()->GetCurPosition();
        return ActorStage::AddPlayer(ActorStage::PlayerRecord(guid, name, {self.x + dx, self.y + dy}));
    }

    static std::vector<std::string> NamesIn(const CLuaValue& rows)
    {
        std::vector<std::string> names;
        for (int row = 1; row <= rows.Length(); ++row)
            names.push_back(rows[row][1].GetString());
        return names;
    }
};

TEST_F(ListGetters, TheLeaderComesFirstAmongTheTeamsIds)
{
    auto notice = std::make_unique<Proto::TeamNtf>();
    notice->team.param1 = 77;
    notice->team.memberCount = 3;
    for (int i = 0; i < 3; ++i)
        notice->team.members[i].roleGuid = 1000 + i;
    notice->team.members[0].roleGuid = self;
    notice->team.param2 = 1002;
    CTeamDataMgr::GetInstance()->OnRecv_TeamNtf(*notice);

    EXPECT_EQ(TestLua::Ret("CL:GetTeamMemberGUIDList()"),
              LuaList(std::to_string(1002), std::to_string(1001), std::to_string(self)));

    CTeamDataMgr::GetInstance()->ClearTeam();
    TestLua::Run("LuaRet = 'kept'");
    EXPECT_FALSE(TestLua::Eval("CL:GetTeamMemberGUIDList()").GetBool());
    EXPECT_EQ(TestLua::Eval("LuaRet"), "kept");
}

TEST_F(ListGetters, NearbyPlayersAreTakenRingByRingAndOneMayPassTheCount)
{
    AddPlayerAt(0x0100'0000'0000'0101, "Far", 3, 0);
    AddPlayerAt(0x0100'0000'0000'0102, "Near", 1, -1);
    AddPlayerAt(0x0100'0000'0000'0103, "Here", 0, 0);
    AddPlayerAt(0x0100'0000'0000'0104, "Beside", -1, 0);

    EXPECT_EQ(NamesIn(TestLua::Ret("CL:GetNearPlayerListByCount(0)")), (std::vector<std::string>{"Here"}));
    EXPECT_EQ(NamesIn(TestLua::Ret("CL:GetNearPlayerListByCount(1)")), (std::vector<std::string>{"Here", "Near"}));
    EXPECT_EQ(NamesIn(TestLua::Ret("CL:GetNearPlayerListByCount(-1)")),
              (std::vector<std::string>{"Here", "Near", "Beside", "Far"}));
    EXPECT_EQ(TestLua::Ret("CL:GetNearPlayerList('')").Length(), 4);

    TestLua::Run("CL:GetFriendList(1)");
    EXPECT_EQ(TestLua::Eval("LuaRet").Length(), 4);
    EXPECT_EQ(TestLua::Eval("LuaRet[1][2]"), 1);
    EXPECT_EQ(TestLua::Eval("LuaRet[1][3]"), 0);
}

TEST_F(ListGetters, ChatLogsOfAChannelThatDoesNotExistAreEmpty)
{
    EXPECT_EQ(TestLua::Eval("CL:GetChannelChatRecord(8)"), 0);
    EXPECT_EQ(TestLua::Eval("LuaRet"), LuaList(0));
}

TEST_F(ListGetters, EquipmentSlotsOutsideTheTwoRangesHaveNoCell)
{
    const struct {
        int slot;
        bool valid;
    } cases[] = {{1, true}, {21, true}, {22, false}, {410, false}, {411, true}, {453, true}, {454, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string slot = std::to_string(c.slot);
        EXPECT_EQ(TestLua::Eval("CL:GetEquimentItemDataPart(" + slot + ")").GetInt() != 0, c.valid);
        EXPECT_EQ(TestLua::Eval("CL:GetPlayerSelfEquipGUID(" + slot + ")"), "");
    }
    EXPECT_EQ(TestLua::Ret("CL:GetEquimentItemDataList()").Length(), 64);
}

TEST_F(ListGetters, AnUnknownTitleLeavesAGapInTheOwnList)
{
    Slots().GetPlayerTitles() = {1, 59999, 2};
    const CLuaValue titles = TestLua::Ret("CL:GetMyTitleList()");
    EXPECT_FALSE(titles[1].IsNil());
    EXPECT_TRUE(titles[2].IsNil());
    EXPECT_FALSE(titles[3].IsNil());
    Slots().GetPlayerTitles().clear();
}

TEST_F(ListGetters, AnEmptyProtectionListLeavesLuaRet)
{
    TestLua::Run("LuaRet = 'kept'");
    GameProtectSettingData* settings = GameSettingParse::GetInstance()->GetGameProtectSettingData();
    ASSERT_NE(settings, nullptr);
    settings->m_DelayTime.clear();
    EXPECT_TRUE(TestLua::Eval("CL:GetProtectArr(2003)").GetBool());
    EXPECT_EQ(TestLua::Eval("LuaRet"), "kept");
    EXPECT_EQ(TestLua::Ret("CL:GetProtectArr(2002)").Length(), 10);
}

TEST_F(ListGetters, ARandomNameIsASurnameAndAGivenNameOfTheGender)
{
    NameManager& names = *NameManager::GetInstance();
    names.loadXml();
    ASSERT_GT(names.getSurNameLength(), 0);
    std::set<std::string> surnames;
    for (int i = 0; i < names.getSurNameLength(); ++i)
        surnames.insert(names.getSurNameByIndex(i));
    for (int draw = 0; draw < 50; ++draw) {
        const std::string name = TestLua::Eval("CL:GetRandName(2)").GetString();
        const bool fromSurname = std::ranges::any_of(surnames, [&](const std::string& surname) {
            return name.starts_with(surname) && name.size() > surname.size();
        });
        EXPECT_TRUE(fromSurname) << name;
    }
}

TEST_F(ListGetters, FontWidthsCountHalvesAndWholesAndFacesAsThirtyFour)
{
    ICanvas* canvas = RDGetUIManager()->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const IRDFont* font = canvas->GetFont("system");
    ASSERT_NE(font, nullptr);
    const int size = font->FontWidth;
    EXPECT_EQ(TestLua::Eval("CL:GetFontStrWidth('system', 'ab中')"), 2 * size / 2 + size);
    EXPECT_EQ(TestLua::Eval("CL:GetFontStrWidth('system', '')"), 0);
    EXPECT_EQ(TestLua::Eval("CL:GetRichEditFontStrWidth('system', 'ab#FACE=1#c#FACE=2#')"), 3 * size / 2 + 68);
    // A "#FACE" that is no code counts as text and ends the search.
    EXPECT_GT(TestLua::Eval("CL:GetRichEditFontStrWidth('system', 'x#FACEy')").GetInt(), 0);
}

TEST_F(ListGetters, RequestGettersSendWhatTheScriptGave)
{
    EXPECT_FALSE(TestLua::Eval("CL:GetRankList(-1, 'k', 'print')").GetBool());
    TestLua::Run("CL:GetDelegateSellList(5, 8, 2, 3, '长剑', 1, 'k', 'print')");
    const auto sent = TakeSent<Proto::DelegateSellListReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->startIndex, 5u);
    EXPECT_EQ(sent->pageSize, 8u);
    EXPECT_EQ(std::string(sent->keyword.View()), "长剑");
    EXPECT_EQ(sent->filter, 1);
}

TEST_F(ListGetters, TheDefaultStallNameStaysInGbk)
{
    const std::string name = TestLua::Eval("CL:GetPlayerSelfDefaultStallName()").GetString();
    EXPECT_EQ(name.rfind(GameSence::GetInstance()->GetSelfRole()->GetPlayerName(), 0), 0u);
    EXPECT_EQ(name.substr(GameSence::GetInstance()->GetSelfRole()->GetPlayerName().size()), GbkText(370));
}

}  // namespace
