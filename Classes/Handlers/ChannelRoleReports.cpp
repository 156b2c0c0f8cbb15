/*
 * Turns events of the player's account and roles into calls on the PlatformSDK singleton, one
 * branch per channel string. The login branches on GameStatus::m_channelTag, while creation,
 * appearance and level changes branch on m_oemID of the server list and do nothing when that list
 * is missing. Values gathers the texts of a report from a role record, with the names turned from
 * GBK into UTF-8. The two reports on the local player then replace the role and family names with
 * those the live player object gives. NetDataGS::SubmitLevelData is defined here too and uses the
 * same helpers.
 */
#include "Classes/Handlers/ChannelRoleReports.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/Actors/CPlayerSelf.h"
#include "Classes/Actors/SRoleProp.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Roles/RoleAttr.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Records/RoleRecords.h"

#include <string>
#include <vector>

namespace {

constexpr int kTextMan = 337;
constexpr int kTextWoman = 338;
/// The job names of jobs 1 to 3.
constexpr int kJobTexts[] = {109, 108, 107};
// Level 20 or 30 is reported to zunt, level 25 is not.
constexpr int kZuntLevelStep = 10;

/// The values of a report, in UTF-8.
struct RoleValues {
    std::string roleId;
    std::string roleName;
    // Kept as text; ReportAppearance turns it into a number for the one SDK call that takes it so.
    std::string areaId;
    std::string serverName;
    std::string vipLevel;
    std::string familyName;
    // The full 64-bit value in decimal; the tupak calls take the low 32 bits of the property
    // instead.
    std::string power;
    std::string gender;
    std::string job;
    std::string jobName;
};

// For names out of role records, the player object and GameStatus. What Text returns goes to the
// SDK without this step.
std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

// Any value other than kSexMan gives the woman's text, so an unknown gender is not left empty.
std::string GenderText(int gender)
{
    return Text(gender == kSexMan ? kTextMan : kTextWoman);
}

std::string JobText(int job)
{
    // The table starts at job 1: job 2 reads index 1, text 108. A job outside 1 to 3 gives an
    // empty string instead of reading past the table.
    return job >= 1 && job <= 3 ? Text(kJobTexts[job - 1]) : std::string();
}

// May be null, so the callers test the result before they use it.
const GameServerList* Servers()
{
    return GameSettingParse::GetInstance()->GetServerList();
}

/// The family id of the family store, as 64 bits or as its low 32 bits.
std::string FamilyId(bool low32)
{
    const uint64_t id = CFamilyDataMgr::GetInstance()->GetFamilyID();
    // 4294967301 becomes "5" in the low form and stays "4294967301" in the other. The appearance
    // report uses the low form, the level report the whole id.
    return low32 ? std::to_string(static_cast<uint32_t>(id)) : StringHelper::uint64ToString(id);
}

// The role id is passed apart from prop because ReportAppearance joins the id of the arriving
// record with the properties of the stored one.
RoleValues Values(const GameServerList& servers, uint64_t roleId, const SRoleProp& prop)
{
    // Designated initializers must follow the order of the fields in RoleValues, so a field that
    // moves there has to move here as well.
    return {.roleId = StringHelper::uint64ToString(roleId),
            .roleName = Utf8(prop.name),
            .areaId = servers.m_AreaID,
            .serverName = Utf8(GameStatus::GetInstance()->m_serverName),
            .vipLevel = std::to_string(prop[RoleAttr::VipLevel]),
            .familyName = Utf8(prop.familyName),
            .power = StringHelper::uint64ToString(prop[RoleExtAttr::Power]),
            .gender = GenderText(prop[RoleAttr::Sex]),
            .job = std::to_string(prop[RoleAttr::Job]),
            .jobName = JobText(prop[RoleAttr::Job])};
}

int32_t Low32(uint64_t value)
{
    // Cuts to the low 32 bits first and then reads them as signed: 4294967297 gives 1, and
    // 3000000000 gives -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Text that does not parse as a 32-bit number counts as 0.
int32_t Number(const std::string& text)
{
    return StringHelper::ParseNumber<int32_t>(text).value_or(0);
}

}  // namespace

namespace ChannelRoleReports {

void ReportLogin(uint64_t accountObjectId)
{
    const GameStatus& status = *GameStatus::GetInstance();
    const std::string account = StringHelper::uint64ToString(accountObjectId);
    if (status.m_channelTag.empty()) {
        // The promotion bookkeeping of the game's own accounts.
        PlatformServer& relays = *PlatformServer::GetInstance();
        relays.bindParentsPackage(account);
        relays.getTid();
        relays.regOldPlayer();
    } else if (status.m_channelTag == "tupak") {
        // The first argument tells tupak the event: 1 here, 2 for a creation, 3 for an appearance,
        // 4 for a level change. Without a server list only this call is skipped.
        if (const GameServerList* servers = Servers())
            PlatformSDK::GetInstance()->tupakSetData(1, 0, 0, 0, "0", "0", servers->m_AreaID, Utf8(status.m_serverName),
                                                     "", "", "", "");
    }
    // Reached for any tag, also for one that neither branch above knows.
    PlatformSDK::GetInstance()->umengLogin(account);
}

void ReportCreation(const Proto::ROLE_BRIEF_INFO& role)
{
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const std::string roleId = StringHelper::uint64ToString(role.roleGuid);
    // Sent for every channel, but only once the server list is known, since the check above leaves
    // first.
    sdk.umengCreateRole(roleId);

    const std::string& channel = servers->m_oemID;
    const std::string name = Utf8(role.roleName.View());
    const std::string server = Utf8(GameStatus::GetInstance()->m_serverName);
    const std::string& area = servers->m_AreaID;
    if (channel == "yijie") {
        // The last two values differ by event: time and "1" here, "1" and "1" on entering the
        // server, "1" and time on a level change.
        sdk.yijieSetData("createrole", roleId, name, role.level,
                         {area, server, "0", "0", "", Tools::GetUnixTime(), "1"});
    } else if (channel == "quick" || channel == "quick2") {
        // true marks the creation; the other two quick calls pass false. Level, power and VIP
        // level go out as "0" for a new role.
        sdk.quickSetData(true, {roleId, name, "0", area, server, "0", "0", "", "", "", GenderText(role.gender), "0", "",
                                "", std::to_string(role.job), JobText(role.job), ""});
    } else if (channel == "tupak") {
        // The creation time fills the place where the other tupak calls send "0".
        sdk.tupakSetData(2, 0, 0, 0, Tools::GetUnixTime(), "0", area, server, roleId, name, "0", "");
    } else if (channel == "zunt") {
        sdk.zuntSetData(area, server, roleId, name, std::to_string(role.level), Tools::GetUnixTime());
    }
}

void ReportAppearance(const SRoleProp& record, bool thirdForm)
{
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const std::string& channel = servers->m_oemID;
    // The level is taken from the arriving record for every channel, even where the other values
    // come from the stored one.
    const uint32_t level = static_cast<uint32_t>(record[RoleAttr::Level]);
    const std::string levelText = std::to_string(level);
    if (channel == "yijie") {
        // This channel reads the arriving record alone, so it is served before the local player is
        // looked up and hears of either form.
        const RoleValues from = Values(*servers, record.roleId, record);
        sdk.yijieSetRoleData(from.roleId, from.roleName, level, from.areaId, from.serverName);
        sdk.yijieSetData("enterServer", from.roleId, from.roleName, level,
                         {from.areaId, from.serverName, "0", from.vipLevel, from.familyName, "1", "1"});
        return;
    }
    // The others read the local player's stored record.
    const CPlayer* self = GameSence::GetInstance()->GetSelfRole();
    if (!self)
        return;
    const SRoleProp& stored = self->GetRoleProperty();
    // Id from the arriving record, properties from the stored one; the next two lines then take
    // the names from the player object.
    RoleValues from = Values(*servers, record.roleId, stored);
    from.roleName = Utf8(self->GetPlayerName());
    from.familyName = Utf8(self->GetFamilyName());
    if (channel == "quick" || channel == "quick2") {
        sdk.quickSetData(false, {from.roleId, from.roleName, levelText, from.areaId, from.serverName, from.power,
                                 from.vipLevel, from.familyName, "", FamilyId(true), from.gender, "0", "", "", from.job,
                                 from.jobName, ""});
        return;
    }
    // The channels below hear only of the third form; yijie and quick have already returned.
    if (!thirdForm)
        return;
    if (channel == "tupak") {
        sdk.tupakSetData(3, Low32(stored[RoleExtAttr::Power]), 0, stored[RoleAttr::VipLevel], "0", "0", from.areaId,
                         from.serverName, from.roleId, from.roleName, levelText, from.familyName);
    } else if (channel == "huawei") {
        sdk.huaweiSetData(levelText, from.roleName, from.serverName, from.familyName);
    } else if (channel == "zunt") {
        sdk.zuntSetData(from.areaId, from.serverName, from.roleId, from.roleName, levelText, "");
    } else if (channel == "6464pod" || channel == "mirquas") {
        sdk.ostrelSetData(from.roleId, from.roleName, levelText, Number(from.areaId), from.serverName);
    }
}

}  // namespace ChannelRoleReports

// The level comes from the caller and not from prop, so the report is right whether or not the
// stored record has been updated. The 6464pod and mirquas channels have no branch here and hear
// nothing.
void NetDataGS::SubmitLevelData(int level)
{
    const GameServerList* servers = Servers();
    const CPlayer* self = GameSence::GetInstance()->GetSelfRole();
    if (!servers || !self)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const SRoleProp& prop = self->GetRoleProperty();
    RoleValues from = Values(*servers, prop.roleId, prop);
    from.roleName = Utf8(self->GetPlayerName());
    from.familyName = Utf8(self->GetFamilyName());
    const std::string levelText = std::to_string(level);
    const std::string& channel = servers->m_oemID;
    if (channel == "yijie") {
        sdk.yijieSetData(
            "levelup", from.roleId, from.roleName, static_cast<uint32_t>(level),
            {from.areaId, from.serverName, "0", from.vipLevel, from.familyName, "1", Tools::GetUnixTime()});
    } else if (channel == "quick" || channel == "quick2") {
        sdk.quickSetData(false, {from.roleId, from.roleName, levelText, from.areaId, from.serverName, from.power,
                                 from.vipLevel, from.familyName, "", FamilyId(false), from.gender, "0", "", "",
                                 from.job, from.jobName, ""});
    } else if (channel == "tupak") {
        sdk.tupakSetData(4, Low32(prop[RoleExtAttr::Power]), 0, prop[RoleAttr::VipLevel], "0", "0", from.areaId,
                         from.serverName, from.roleId, from.roleName, levelText, from.familyName);
    } else if (channel == "huawei") {
        sdk.huaweiSetData(levelText, from.roleName, from.serverName, from.familyName);
    } else if (channel == "zunt" && level % kZuntLevelStep == 0) {
        sdk.zuntSetData(from.areaId, from.serverName, from.roleId, from.roleName, levelText, "");
    }
}
