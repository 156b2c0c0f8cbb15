// The members of UI and CL that open game windows, ask about other players and change the protection rows, in the
// whole client.
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "GameData/Settings/GameSettingParse.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

// The player in the world is called Arden, so a request that names Arden is aimed at oneself and
// is refused just like an empty name.
class LuaWindowMembers : public testing::Test {
protected:
    LuaWindowMembers() { client.EnterWorld({.name = "Arden"}); }

    TestClient client;
};

TEST_F(LuaWindowMembers, PlayerRequestsRefuseAnEmptyNameAndTheOwn)
{
    for (const char* member : {"Lua_LogicTeamInvite", "Lua_LogicAddFriend", "Lua_LogicAddToBlackList"}) {
        SCOPED_TRACE(member);
        const std::string call = std::string("UI:") + member;
        EXPECT_EQ(client.Eval(call + "('')"), false);
        EXPECT_EQ(client.Eval(call + "('Arden')"), false);
        EXPECT_EQ(client.Eval(call + "('Brin')"), true);
    }
}

TEST_F(LuaWindowMembers, OpeningAPanelByNameMovesItOnlyToAGivenPlace)
{
    // A coordinate of -1 leaves the window at its own place, even though the other one, 50, could
    // be used.
    client.Eval("CL:OpenGameFormDlg('辅助', -1, 50)");
    auto* dialog = GetWnd<GameSettingDlg>();
    ASSERT_NE(dialog, nullptr);
    const RDPoint own = dialog->GetPosM();
    // If the window's own place were 0, 0, the later move to 0, 0 would prove nothing.
    EXPECT_TRUE(own.x != 0 || own.y != 0);

    // Unlike -1, zero counts as a given place. The window is already open, so the same object
    // moves and no second one is made.
    client.Eval("CL:OpenGameFormDlg('辅助', 0, 0)");
    EXPECT_EQ(GetWnd<GameSettingDlg>(), dialog);
    EXPECT_EQ(dialog->GetPosM().x, 0);
    EXPECT_EQ(dialog->GetPosM().y, 0);

    // Windows that are not registered neither open nor fail.
    EXPECT_EQ(client.Eval("CL:OnOpenCampaign(); CL:OnOpenTop(); CL:OnBindPhoneWnd2(); return 1"), 1);
}

TEST_F(LuaWindowMembers, ProtectionValuesChangeOnlyRowsThatExist)
{
    GameProtectSettingData& protect = *GameSettingParse::GetInstance()->GetGameProtectSettingData();
    ASSERT_GE(protect.m_CheckData.size(), 4u);
    const auto delays = protect.m_DelayTime;

    // The text is trimmed and compared without regard to case. Another word, such as yes, switches
    // the row off.
    client.Eval("CL:SetProtectIndex(2006, 3, '  TRUE ')");
    EXPECT_TRUE(protect.m_CheckData[3]);
    client.Eval("CL:SetProtectIndex(2006, 3, 'yes')");
    EXPECT_FALSE(protect.m_CheckData[3]);

    // Numbers may be written in hexadecimal: 0x1A is 16 + 10 = 26.
    client.Eval("CL:SetProtectIndex(2004, 1, '0x1A')");
    EXPECT_EQ(protect.m_HPData[1], 26);
    // The answer is true even for a row that does not exist, so it does not tell a script whether
    // a value was stored.
    EXPECT_EQ(client.Eval("CL:SetProtectIndex(2003, 1000, '5')"), true);
    client.Eval("CL:SetProtectIndex(2999, 0, '5')");
    EXPECT_EQ(protect.m_DelayTime, delays);
}

}  // namespace
