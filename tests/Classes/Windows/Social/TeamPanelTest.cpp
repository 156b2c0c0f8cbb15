/*
 * Checks that the team panel on the main interface is visible for as long as the own player has a
 * team. The notices are built here and handed straight to the team manager's handlers, without
 * passing through the server. ReceiveTeam sets up a team and ReceiveLeaving takes one member out
 * of it; both rely on the own player's ID, which SetUp gets from entering the world.
 */
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Social/TeamMemberWindow.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

using Reason = Proto::TeamLeaveNtf::Reason;

class TeamPanel : public testing::Test {
protected:
    void SetUp() override { m_self = m_client.EnterWorld({.name = "Hero"}); }

    static CTeamDataMgr& Teams() { return *CTeamDataMgr::GetInstance(); }

    /// The team's record as the server sends it, the own player leading.
    void ReceiveTeam(std::initializer_list<uint64_t> others)
    {
        auto notice = MakeMessage<Proto::TeamNtf>();
        notice.team.param1 = 77;
        // This is the leader's ID; with the own player in it, the team survives the others'
        // leaving.
        notice.team.param2 = m_self;
        notice.team.text1 = "Hero";
        // Append is handed the count field and returns the new entry; nothing else here sets
        // memberCount.
        notice.team.members.Append(notice.team.memberCount)->roleGuid = m_self;
        for (const uint64_t guid : others) {
            Proto::TEAM_MEMBER* member = notice.team.members.Append(notice.team.memberCount);
            member->roleGuid = guid;
            member->roleName = "Member" + std::to_string(guid);
        }
        Teams().OnRecv_TeamNtf(notice);
    }

    static void ReceiveLeaving(uint64_t guid, Reason reason)
    {
        auto notice = MakeMessage<Proto::TeamLeaveNtf>();
        notice.roleGuid = guid;
        notice.param1 = reason;
        Teams().OnRecv_TeamLeaveNtf(notice);
    }

    /// The panel stands on the main interface, its sliding tab with it.
    static bool PanelShown()
    {
        const GameMainInterface* main = GetWnd<GameMainInterface>();
        // A missing interface or panel counts as not shown.
        const TeamMemberWindow* panel = main ? main->GetTeamMemberWindow() : nullptr;
        return panel && panel->GetVisibleM();
    }

    TestClient m_client;
    uint64_t m_self = 0;
};

TEST_F(TeamPanel, TheTabStaysWhileTheTeamLastsAndGoesWithIt)
{
    // Without the interface PanelShown would be false, and the cases that expect no panel would
    // prove nothing.
    ASSERT_TRUE(GetWnd<GameMainInterface>());
    const struct {
        const char* what;
        std::vector<std::pair<uint64_t, Reason>> leavings;  // 0 stands for the own player
        bool shown;
    } cases[] = {
        {"the only member leaves the leader, who keeps a team of one", {{2, Reason::kLeft}}, true},
        {"the only member is removed", {{2, Reason::kKicked}}, true},
        {"the only member goes away", {{2, Reason::kGoneAway}}, true},
        {"the own player leaves", {{0, Reason::kLeft}}, false},
        {"the team is dismissed, member by member",
         {{2, Reason::kLeft}, {3, Reason::kLeft}, {0, Reason::kLeft}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dismissal has several leavings and so needs both others, 2 and 3; the remaining
        // cases get along with 2.
        ReceiveTeam(c.leavings.size() > 1 ? std::initializer_list<uint64_t>{2, 3} : std::initializer_list<uint64_t>{2});
        EXPECT_TRUE(PanelShown()) << "a team formed";
        for (const auto& [guid, reason] : c.leavings)
            ReceiveLeaving(guid != 0 ? guid : m_self, reason);
        m_client.Step(1);
        EXPECT_EQ(PanelShown(), c.shown);
        EXPECT_EQ(Teams().HasTeam(), c.shown);
        // The first three cases end with a team still standing, which must not reach into the next
        // one.
        Teams().ClearTeam();
    }

    // One of two others leaving leaves the other's head; the last one's, none.
    const auto headShown = [] { return IsShown(FindWindow("TeamMemberWindow/TEAMROLE_0")); };
    ReceiveTeam({2, 3});
    // With 3 gone, head 0 belongs to 2. After 2 leaves it is hidden, as the own player gets no
    // head in the panel.
    ReceiveLeaving(3, Reason::kLeft);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(headShown());
    ReceiveLeaving(2, Reason::kLeft);
    EXPECT_TRUE(PanelShown()) << "the team of one that the leader keeps";
    EXPECT_FALSE(headShown());
    ReceiveLeaving(m_self, Reason::kLeft);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TeamPanel, ATeamJustCreatedShowsTheTabBeforeAnyoneJoins)
{
    EXPECT_FALSE(PanelShown()) << "no team";
    // An empty list still makes a team, with the own player as its one member.
    ReceiveTeam({});
    ASSERT_TRUE(Teams().HasTeam());
    EXPECT_TRUE(PanelShown());
    // A second record for a team that already stands must not hide the panel.
    ReceiveTeam({2});
    EXPECT_TRUE(PanelShown());
}

}  // namespace
