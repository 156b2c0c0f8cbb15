// Declares every message and shared record by name, and knows each message's ids. Enough for headers that only pass
// records by reference; the fields are in Messages/ and Records/, by topic.
#pragma once

#include "Network/Protocol/Lists/DataInfoList.h"
#include "Network/Protocol/Lists/GameList.h"
#include "Network/Protocol/Lists/GlobalList.h"
#include "Network/Protocol/Lists/LoginList.h"
#include "Network/Protocol/Lists/SocialList.h"

#include <cstdint>

// clang-format off
#define PROTO_ALL_MESSAGES(X)     \
    PROTO_LOGIN_MESSAGES(X)       \
    PROTO_SOCIAL_MESSAGES(X)      \
    PROTO_GAME_MESSAGES(X)        \
    PROTO_GLOBAL_MESSAGES(X)      \
    PROTO_DATA_INFO_MESSAGES(X)
// clang-format on

namespace Proto {

enum ModuleId : uint16_t {
    kLoginModule = 1,
    kSocialModule = 2,
    kGameModule = 3,
    kGlobalModule = 7,
    kDataInfoModule = 15,
};

/// How every message begins, in memory and on the wire.
struct Message {
    uint16_t moduleId;
    uint16_t msgId;

    /// A message with fields of its own hides this.
    bool Fields(auto&) { return true; }
};

/// The module and id of the message T.
template <class T>
struct IdOf;

// clang-format off
#define PROTO_DECLARE(module, id, Name)                                   \
    struct Name;                                                          \
    template <> struct IdOf<Name> { static constexpr Message kHeader{module, id}; };
#define PROTO_DECLARE_LOGIN(id, Name) PROTO_DECLARE(kLoginModule, id, Name)
#define PROTO_DECLARE_SOCIAL(id, Name) PROTO_DECLARE(kSocialModule, id, Name)
#define PROTO_DECLARE_GAME(id, Name) PROTO_DECLARE(kGameModule, id, Name)
#define PROTO_DECLARE_GLOBAL(id, Name) PROTO_DECLARE(kGlobalModule, id, Name)
#define PROTO_DECLARE_DATA_INFO(id, Name) PROTO_DECLARE(kDataInfoModule, id, Name)
#define PROTO_DECLARE_RECORD(Name) struct Name;

PROTO_LOGIN_MESSAGES(PROTO_DECLARE_LOGIN)
PROTO_SOCIAL_MESSAGES(PROTO_DECLARE_SOCIAL)
PROTO_GAME_MESSAGES(PROTO_DECLARE_GAME)
PROTO_GLOBAL_MESSAGES(PROTO_DECLARE_GLOBAL)
PROTO_DATA_INFO_MESSAGES(PROTO_DECLARE_DATA_INFO)
PROTO_SHARED_RECORDS(PROTO_DECLARE_RECORD)
// clang-format on

/// Holds the place of the module that is home to the shared records; it never travels.
struct DataInfoDoNotUse : Message {};

}  // namespace Proto
