// What the distribution channel of the build hears of the player's roles: the login, a new role, the local player's
// appearance and its level changes. Each goes to the channel's role-data operation of the channel SDK bridge.
#pragma once

#include <cstdint>

struct SRoleProp;
namespace Proto {
struct ROLE_BRIEF_INFO;
}

namespace ChannelRoleReports {

/// After a successful login, with the account's object id.
void ReportLogin(uint64_t accountObjectId);
/// After a successful role creation.
void ReportCreation(const Proto::ROLE_BRIEF_INFO& role);
/// The local player's own appearance record; some channels hear only of the third form of the message.
void ReportAppearance(const SRoleProp& record, bool thirdForm);

}  // namespace ChannelRoleReports
