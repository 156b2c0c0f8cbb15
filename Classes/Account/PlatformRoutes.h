// What the files of PlatformServer share: what a route tells the player, the services' addresses, the reading of a
// reply, and the local player's values that an order carries. For those files only.
#pragma once

#include "Classes/Account/PlatformServer.h"
#include "GameData/Texts/MultiLanguageManager.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class GameServerList;

namespace PlatformRoutes {

constexpr int kStateSuccess = 1;

/// What the player is told: a text by number, the code's own words, or nothing.
struct Say {
    int number = 0;
    WordingKey words;
};

constexpr Say kBadReply{63};

/// In the default message box.
void Tell(const Say& say);

/// A request's URL: the path, then each pair with its value percent-encoded, so that no value can change what the
/// URL says. The pairs follow a "?", or an "&" when the path holds its "?" already.
std::string Url(std::string path, std::initializer_list<std::pair<std::string_view, std::string_view>> query);

const GameServerList* Servers();
/// Of the server list, which the route's row has made sure of.
const std::string& AgentId();
const std::string& AreaId();

const std::string& AccountService();
const std::string& PayService();
const std::string& UnionApi();

std::string Utf8(const std::string& gbk);

/// A member's object, or an empty one.
const Json::Value& Member(const Json::Value& value, const char* key);
/// The reply's "state"; a member that is no number is no state at all, and so no success.
std::optional<int> State(const Json::Value& root);
/// The service's own refusal, in a new box of its own.
void ShowRefusal(const Json::Value& root);
/// What an accepted reply's "busdata" text holds, parsed again; null when it is not an object.
std::unique_ptr<Json::Value> Busdata(const Json::Value& root);

struct RoleValues {
    std::string id, name, level;  // the name in UTF-8
    std::string gameName;         // the name as the game holds it: GBK
    int32_t vipLevel = 0;
    int32_t ingots = 0;  // the low 32 bits
};

std::optional<RoleValues> LocalRole();

}  // namespace PlatformRoutes

/// What an order is built from.
struct PlatformServer::Order {
    const GameServerList* servers = nullptr;
    std::optional<PlatformRoutes::RoleValues> role;
    std::string agentKey;
};
