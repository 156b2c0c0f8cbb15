// Memory for large records, reused once released: what is handed out again must read as a fresh mapping does.
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/ItemMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <vector>

using namespace Proto;

namespace {

bool IsZero(const char* bytes, size_t size)
{
    return std::all_of(bytes, bytes + size, [](char byte) { return byte == 0; });
}

// mincore wants a page-aligned address and rounds the length of 1 up to a whole page. It only
// asks, so the check itself brings no page into memory, as a read would.
bool IsInMemory(const char* page)
{
    unsigned char resident = 0;
    return mincore(const_cast<char*>(page), 1, &resident) == 0 && (resident & 1) != 0;
}

}  // namespace

TEST(RecordMemory, AReusedRecordReadsAsZeroAfterOneThatWasFilled)
{
    constexpr size_t kPage = 4096;
    // The third stride is 28685 bytes, seven pages and 13 bytes, so the filled bytes lie in
    // separate pages and at shifting offsets. The fourth touches just the first and the last byte.
    const struct {
        const char* what;
        size_t size;
        size_t stride;  // between the bytes filled
    } cases[] = {
        {"a small record, filled whole", 40 * 1024, 1},
        {"a record past the size cleared whole, filled whole", 300 * 1024 + 5, 1},
        {"a decode area with scattered pages filled", kMaxMessageSize, 7 * kPage + 13},
        {"a decode area filled to its last byte", kMaxMessageSize, kMaxMessageSize - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* filled = nullptr;
        {
            // The block ends this record's life before the next is made; two held at once could
            // not share an address.
            const RecordMemory first(c.size);
            filled = first.Get();
            for (size_t at = 0; at < c.size; at += c.stride)
                first.Get()[at] = static_cast<char>(0xA5);
        }
        const RecordMemory again(c.size);
        EXPECT_EQ(again.Get(), filled) << "the released pages are taken again";
        EXPECT_TRUE(IsZero(again.Get(), c.size));
    }
}

TEST(RecordMemory, AHeapMessageReusedAfterOneThatWasSentReadsAsEmpty)
{
    const ItemAddAck* sent = nullptr;
    {
        auto answer = MakeMessage<ItemAddAck>();
        // Overwrites the header too, so the next MakeMessage has to write it afresh for IsMessage
        // to hold.
        std::memset(&*answer, 0x77, sizeof(ItemAddAck));
        sent = &*answer;
    }
    auto next = MakeMessage<ItemAddAck>();
    EXPECT_EQ(&*next, sent);
    EXPECT_TRUE(IsMessage<ItemAddAck>(*next));
    const char* bytes = reinterpret_cast<const char*>(&*next);
    EXPECT_TRUE(IsZero(bytes + sizeof(Message), sizeof(ItemAddAck) - sizeof(Message)));
}

TEST(RecordMemory, RecordsHeldAtOnceAreApartAndEachThreadHasItsOwn)
{
    const RecordMemory one(64 * 1024);
    const RecordMemory two(64 * 1024);
    EXPECT_NE(one.Get(), two.Get());
    std::memset(one.Get(), 1, 64 * 1024);
    EXPECT_TRUE(IsZero(two.Get(), 64 * 1024));

    const char* released = nullptr;
    {
        const RecordMemory record(64 * 1024);
        released = record.Get();
    }
    const char* otherThread = nullptr;
    // The block just released belongs to the calling thread; a store shared by both threads could
    // hand it out here.
    std::thread([&] {
        const RecordMemory record(64 * 1024);
        otherThread = record.Get();
    }).join();
    EXPECT_NE(otherThread, released);
}

TEST(RecordMemory, TheLargestReleasedInABurstLeaveRoomForWhatIsReleasedAfter)
{
    // On a thread of its own, which starts with nothing kept.
    std::thread([] {
        {
            // All six are alive together and are released in one burst when the vector ends.
            std::vector<RecordMemory> areas;
            for (int i = 0; i < 6; ++i)
                areas.emplace_back();
        }
        const char* released = nullptr;
        {
            const RecordMemory record(80 * 1024);
            // The first write gives the page real memory, which the residency check below relies
            // on.
            record.Get()[0] = 1;
            released = record.Get();
        }
        // A fresh mapping would have no page in memory yet.
        const RecordMemory again(80 * 1024);
        // The address alone proves little, as a new mapping may land in the same place; the page
        // still being in memory settles it.
        EXPECT_EQ(again.Get(), released);
        EXPECT_TRUE(IsInMemory(again.Get())) << "the record's memory went back to the system";
    }).join();
}
