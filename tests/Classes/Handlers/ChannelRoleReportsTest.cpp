// What the channel of the server list hears of the roles, as the stand-in of its Java class records it.
#include "Classes/Handlers/ChannelRoleReports.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Handlers/NetDataGS.h"
#include "GameData/Roles/RoleAttr.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Records/RoleRecords.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/StandInSdk.h"

#include <gtest/gtest.h>

namespace {

using StandInSdk::TakeCalls;

void SetChannel(const std::string& channel)
{
    GameSettingParse::GetInstance()->GetServerList()->m_oemID = channel;
}

/// The stage's level 1 warrior "Self", now a woman of the family Oaks, with power 2^32 + 7 and VIP 3, on the server
/// Practice.
void PrepareTheRole()
{
    GameSettingParse::GetInstance()->GetServerList()->m_AreaID = "4";
    GameStatus::GetInstance()->m_serverName = "Practice";
    CPlayer& self = ActorStage::Self();
    self.SetFamilyName("Oaks");
    SRoleProp& prop = self.GetRoleProperty();
    prop[RoleAttr::VipLevel] = 3;
    prop[RoleAttr::Sex] = kSexWoman;
    prop[RoleExtAttr::Power] = (uint64_t{1} << 32) + 7;
    auto family = MakeMessage<Proto::FamilyBaseInfoAck>();
    family.familyGuid = (uint64_t{1} << 32) + 5;
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyBaseInfoAck(family);
    TakeCalls();
}

void ExpectReports()
{
    PrepareTheRole();
    const SRoleProp& record = ActorStage::Self().GetRoleProperty();
    const std::string woman = Text(338), warrior = Text(109);
    const struct {
        const char* channel;
        std::function<void()> report;
        std::string calls;
    } cases[] = {
        // The family id is its low 32 bits at the appearance, and the whole id at a level change.
        {"quick2", [&] { ChannelRoleReports::ReportAppearance(record, false); },
         "quickSetData|false|1|Self|1|4|Practice|4294967303|3|Oaks||5|" + woman + "|0|||1|" + warrior + "|\n"},
        {"quick", [] { NetDataGS::SubmitLevelData(30); },
         "quickSetData|false|1|Self|30|4|Practice|4294967303|3|Oaks||4294967301|" + woman + "|0|||1|" + warrior +
             "|\n"},
        // The power as a number is its low 32 bits.
        {"tupak", [&] { ChannelRoleReports::ReportAppearance(record, true); },
         "tupakSetData|3|7|0|3|0|0|4|Practice|1|Self|1|Oaks\n"},
        {"tupak", [&] { ChannelRoleReports::ReportAppearance(record, false); }, ""},
        {"tupak", [] { NetDataGS::SubmitLevelData(8); }, "tupakSetData|4|7|0|3|0|0|4|Practice|1|Self|8|Oaks\n"},
        {"huawei", [&] { ChannelRoleReports::ReportAppearance(record, true); }, "huaweiSetData|1|Self|Practice|Oaks\n"},
        {"zunt", [] { NetDataGS::SubmitLevelData(20); }, "zuntSetData|4|Practice|1|Self|20|\n"},
        {"zunt", [] { NetDataGS::SubmitLevelData(21); }, ""},
        {"mirquas", [] { NetDataGS::SubmitLevelData(20); }, ""},
        {"", [] { NetDataGS::SubmitLevelData(20); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + (" " + c.calls));
        SetChannel(c.channel);
        c.report();
        EXPECT_EQ(TakeCalls(), c.calls);
    }

    // The login is reported by the build's channel tag; the analytics only when the server list asks for them.
    GameStatus::GetInstance()->m_channelTag = "tupak";
    GameSettingParse::GetInstance()->GetServerList()->m_IsUmeng = true;
    ChannelRoleReports::ReportLogin(77);
    EXPECT_EQ(TakeCalls(), "tupakSetData|1|0|0|0|0|0|4|Practice||||\numengLogin|77\n");
    GameSettingParse::GetInstance()->GetServerList()->m_IsUmeng = false;
    ChannelRoleReports::ReportLogin(77);
    EXPECT_EQ(TakeCalls(), "tupakSetData|1|0|0|0|0|0|4|Practice||||\n");

    SetChannel("quick");
    Proto::ROLE_BRIEF_INFO created{};
    created.roleGuid = 9;
    created.roleName = "Bo";
    created.level = 1;
    created.job = 4;
    created.gender = kSexMan;
    ChannelRoleReports::ReportCreation(created);
    EXPECT_EQ(TakeCalls(), "quickSetData|true|9|Bo|0|4|Practice|0|0||||" + Text(337) + "|0|||4||\n");
}

class ChannelRoleReportsDeathTest : public ActorStage, public testing::Test {};

}  // namespace

// In a process of its own, since a virtual machine cannot be unloaded.
TEST_F(ChannelRoleReportsDeathTest, EachChannelHearsItsOwnCallWithTheRolesValues)
{
    const auto run = [] {
        if (!StandInSdk::Start())
            std::_Exit(2);
        ExpectReports();
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}
