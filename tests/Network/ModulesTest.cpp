// Every message of the id lists, through the module classes.
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Modules/CClientCS.h"
#include "Network/Protocol/Modules/CClientDB.h"
#include "Network/Protocol/Modules/CClientGS.h"
#include "Network/Protocol/Modules/CDataInfo.h"
#include "Network/Protocol/Modules/CGlobal.h"
#include "tests/Foundation/Support/AllocationCount.h"
#include "tests/Network/Support/RandomBody.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

using namespace Proto;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

#define NOTE_ON_RECV(id, Name)                                                                                         \
    void OnRecv_##Name(Proto::Name&) override                                                                          \
    {                                                                                                                  \
        heard.push_back(#Name);                                                                                        \
    }

/// All four modules, offered each body in turn.
struct Receiver final : CClientGS, CClientCS, CClientDB, CGlobal {
    std::vector<std::string_view> heard;

    PROTO_GAME_MESSAGES(NOTE_ON_RECV)
    PROTO_SOCIAL_MESSAGES(NOTE_ON_RECV)
    PROTO_LOGIN_MESSAGES(NOTE_ON_RECV)
    PROTO_GLOBAL_MESSAGES(NOTE_ON_RECV)

    /// Gives the operations that ran. The body gets a block of exactly its size, so that an overrun is a finding.
    const std::vector<std::string_view>& Offer(std::string_view bytes, void* record)
    {
        heard.clear();
        const std::vector<char> body(bytes.begin(), bytes.end());
        const int length = static_cast<int>(body.size());
        const size_t accepted = CClientGS::HandleProtocol(body.data(), length, record) +
                                CClientCS::HandleProtocol(body.data(), length, record) +
                                CClientDB::HandleProtocol(body.data(), length, record) +
                                CGlobal::HandleProtocol(body.data(), length, record);
        EXPECT_EQ(accepted, heard.size());
        return heard;
    }
};

/// Calls `check` for each message, with a block of exactly the record's size.
void ForEachMessage(const std::function<void(const MessageCodec&, Message*)>& check)
{
    for (const ModuleCodec* module : AllModules()) {
        for (const MessageCodec& codec : module->messages) {
            SCOPED_TRACE(codec.name);
            const auto record = std::make_unique_for_overwrite<char[]>(codec.recordSize);
            check(codec, reinterpret_cast<Message*>(record.get()));
        }
    }
}

TEST(Modules, EveryMessageRoundTripsAndReachesItsOwnOperation)
{
    Receiver receiver;
    ForEachMessage([&](const MessageCodec& codec, Message* record) {
        for (uint32_t seed = 0; seed < 8; ++seed) {
            const std::string body = RandomBody(codec.header, seed);
            ASSERT_THAT(receiver.Offer(body, record), ElementsAre(codec.name));
            ASSERT_TRUE(EncodeMessage(*record) == body) << "seed " << seed;
        }
    });
}

TEST(Modules, NoMessageAllocatesInEitherDirection)
{
    CClientGS game;
    CClientCS social;
    CClientDB login;
    CGlobal global;
    ForEachMessage([&](const MessageCodec& codec, Message* record) {
        std::string body = RandomBody(codec.header, 3);
        const int length = static_cast<int>(body.size());
        const auto roundTrip = [&](auto& module) {
            return module.HandleProtocol(body.data(), length, record) &&
                   module.BuildProtocol(record, body.data(), length) == length;
        };
        const int64_t before = AllocationCount();
        const bool coded = roundTrip(game) || roundTrip(social) || roundTrip(login) || roundTrip(global);
        const int64_t allocations = AllocationCount() - before;
        EXPECT_TRUE(coded);
        EXPECT_EQ(allocations, 0);
    });
}

TEST(Modules, EveryTruncationIsRefusedInBothDirections)
{
    Receiver receiver;
    ForEachMessage([&](const MessageCodec& codec, Message* record) {
        const std::string body = RandomBody(codec.header, 1, {.extremes = false});
        for (size_t length = 0; length < body.size(); ++length)
            ASSERT_THAT(receiver.Offer(body.substr(0, length), record), IsEmpty()) << length << " bytes";

        ASSERT_EQ(receiver.Offer(body, record).size(), 1u);
        for (size_t room = 0; room <= body.size(); ++room) {
            std::vector<char> buffer(room);
            CNetData data;
            data.Prepare(buffer.data(), static_cast<int>(room));
            ASSERT_EQ(codec.encode(record, &data), room < body.size() ? -1 : static_cast<int>(room));
        }
    });
}

TEST(Modules, ADamagedBodyIsRefusedOrGivesAnEncodableRecord)
{
    Receiver receiver;
    ForEachMessage([&](const MessageCodec& codec, Message* record) {
        const std::string body = RandomBody(codec.header, 2, {.extremes = false});
        const std::string header = body.substr(0, sizeof(Message));
        // The padding lets a damaged count or length find its bytes.
        const auto check = [&](const std::string& damagedFields) {
            const std::string damaged = header + damagedFields + std::string(2000, '\0');
            if (!receiver.Offer(damaged, record).empty()) {
                EXPECT_THAT(EncodeMessage(*record), testing::StartsWith(header));
            }
        };
        if (body != header)
            ForEachDamagedCopy(body.substr(header.size()), check, 20);
    });
}

TEST(Modules, TheIdsOfEachModuleEndWhereTheServersExpect)
{
    const struct {
        Message last;
        std::string_view name;
    } modules[] = {
        {{1, 22}, "GTLoginReq"}, {{2, 74}, "TeamCancelJoinNtf"}, {{3, 393}, "GameGuardHackRpt"}, {{7, 27}, "GS2GTNtf"}};
    for (const auto& [last, name] : modules) {
        ASSERT_TRUE(FindMessage(last));
        EXPECT_EQ(FindMessage(last)->name, name);
        EXPECT_FALSE(FindMessage({last.moduleId, static_cast<uint16_t>(last.msgId + 1)}));
    }
}

TEST(Modules, ForeignMessagesAreRefusedUntouched)
{
    Receiver receiver;
    for (const auto* body : {"0f00 0000", "0400 0000", "0300 8a01 00000000", "0700 1c00 00000000"}) {
        uint64_t record = 42;
        EXPECT_THAT(receiver.Offer(Hex(body), &record), IsEmpty()) << body;
        EXPECT_EQ(record, 42u);
    }

    char buffer[16];
    const Message heartBeat{1, 19}, pastTheEnd{1, 23}, placeholder{15, 0}, pastThePlaceholder{15, 1};
    EXPECT_EQ(CClientDB().BuildProtocol(&heartBeat, buffer, sizeof buffer), 4);
    EXPECT_EQ(CClientGS().BuildProtocol(&heartBeat, buffer, sizeof buffer), -1);
    EXPECT_EQ(CClientDB().BuildProtocol(&pastTheEnd, buffer, sizeof buffer), -1);
    EXPECT_EQ(CDataInfo().BuildProtocol(&placeholder, buffer, sizeof buffer), 4);
    EXPECT_EQ(CDataInfo().BuildProtocol(&pastThePlaceholder, buffer, sizeof buffer), -1);
}

TEST(RandomBody, ReachesCountsAboveTheCapacity)
{
    constexpr Message kTitles = IdOf<TitleAddAck>::kHeader;
    std::set<int32_t> counts;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        int32_t count;
        std::memcpy(&count, RandomBody(kTitles, seed).data() + sizeof(Message), sizeof count);
        counts.insert(count);
    }
    EXPECT_THAT(counts, ElementsAre(INT32_MIN, 0, 1, 2, 3, 100, 101, INT32_MAX));
}

}  // namespace
