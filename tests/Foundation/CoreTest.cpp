/*
 * Tests the basic services that the rest of the program stands on: reference counting, singletons,
 * events, pools, buffers, files, logging and callback queues. The parts meant for several threads
 * run the same work on four at once, and the checks follow after all have finished. Singletons
 * outlive a single test, so those that fill them call ResetSingletons to leave nothing behind.
 */
#include "Foundation/Core/EventRecord.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/MemBuffer.h"
#include "Foundation/Core/MemoryNewBase.h"
#include "Foundation/Core/PooledList.h"
#include "Foundation/Core/RDSmartPtr.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Core/StaticBufferAlloc.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Core/WaitObject.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;

namespace {

// The threads join when the array is destroyed, so the call returns only after all four are done.
// That lets work capture the caller's locals by reference.
void OnFourThreads(const std::function<void()>& work)
{
    const std::jthread threads[] = {std::jthread(work), std::jthread(work), std::jthread(work), std::jthread(work)};
}

// Adds one to the caller's counter on destruction, so that counter has to outlive every instance.
struct Counted : RDSmartPointBaseCL, MemoryNewBase {
    explicit Counted(int& deaths) : deaths(deaths) {}
    ~Counted() override { ++deaths; }

    int& deaths;
    RDSmartPtr<Counted> next;
};

TEST(SmartPtr, DeletesOnceWithTheLastReference)
{
    int deaths = 0;
    RDSmartPtr<Counted> first = new Counted(deaths);
    // Assigning the pointer its own object must not drop the count to zero on the way, which would
    // delete it.
    first = first.get();
    OnFourThreads([&] {
        for (int i = 0; i < 10000; ++i)
            const RDSmartPtr<RDSmartPointBaseCL> copy = first;
    });
    // After 40000 copies made and dropped on four threads, only first may still hold the object; a
    // lost update would leave another count.
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_TRUE(SmartCast<Counted>(RDSmartPtr<RDSmartPointBaseCL>(first)) == first);

    first->next = MakeSmart<Counted>(deaths);
    // The new reference has to be taken before the old object is released, since releasing it
    // destroys the next that is being read.
    first = first->next;  // the source dies with the object that it replaces
    EXPECT_EQ(deaths, 1);
    first = nullptr;
    EXPECT_EQ(deaths, 2);
}

// Constructors and destructors append here, so the text gives the order of creation and
// destruction.
std::string g_history;

struct Inner : T_Singleton<Inner> {
    Inner() { g_history += "+inner"; }
    ~Inner() override { g_history += "-inner"; }
};

struct Outer : T_Singleton<Outer> {
    Outer()
    {
        Inner::GetInstance();
        g_history += "+outer";
    }
    // GetInstance still has to return this object during its destruction. If it made a second one,
    // the history would say so.
    ~Outer() override { g_history += GetInstance() == this ? "-outer" : "-revived"; }
};

TEST(Singleton, IsMadeOnceAndResetYoungestFirst)
{
    // The second round shows that a singleton can be made again after a reset. Inner is complete
    // before Outer, so it is destroyed after it and Outer may rely on it to the end.
    for (int round = 0; round < 2; ++round) {
        g_history.clear();
        OnFourThreads([] { Outer::GetInstance(); });
        ResetSingletons();
        EXPECT_EQ(g_history, "+inner+outer-outer-inner");
        EXPECT_EQ(Outer::PeekInstance(), nullptr);
    }
}

TEST(RandomGen, FollowsItsTwoSequences)
{
    RandomNumGenarator<long> generator(1, 18);
    // The seeds 1 and 18 give 1 x 40114 + 12211 = 52325 and 18 x 41692 + 3791 = 754247. A range of
    // 0 returns their difference as it is, here -701922.
    EXPECT_EQ(generator.GetOneRandNum(0), 52325 - 754247);
    // The products exceed 32 bits, hence the LL. The terms are 2098977261 and 1381344129, their
    // difference is 717633132, and the range of 5000 leaves 3132.
    constexpr int64_t kSecond = (52325LL * 40114 + 12211) % 2147483563 - (754247LL * 41692 + 3791) % 2147480399;
    EXPECT_EQ(generator.GetOneRandNum(5000), kSecond % 5000);
}

TEST(Events, AnAutoResetSignalIsConsumedAndAManualOneStays)
{
    WaitObject wait;
    EXPECT_FALSE(wait.Wait(0));
    wait.Notify();
    EXPECT_TRUE(wait.Wait(0));
    // The wait before this one used up the signal, so this one times out.
    EXPECT_FALSE(wait.Wait(1));
    const std::jthread notifier([&] { wait.Notify(); });
    // It does not matter whether the notification comes before or during the wait, because a
    // signal stays until a wait takes it.
    EXPECT_TRUE(wait.Wait(60000));

    EventRecord* manual = CreateEvent(true, true);
    // All four waits succeed on one signal, as a manual event stays set until ResetEvent.
    OnFourThreads([manual] { EXPECT_EQ(WaitForEvent(manual, kWaitForever), 0); });
    ResetEvent(manual);
    EXPECT_EQ(WaitForEvent(manual, 0), kWaitTimedOut);
    DestroyEvent(manual);
}

TEST(SmallBlocks, ComeLowestFirstAndGrowByBatches)
{
    TinyMemeoryFreeManager zones;
    TinyMemPool pool(16, zones);
    // One zone holds 32 batches of 256 slots. These 8192 allocations fill it exactly, so the zone
    // count is still 1 until one more is asked for.
    std::vector<char*> slots(32 * 256);
    for (char*& slot : slots)
        slot = static_cast<char*>(pool.Allocte());
    EXPECT_EQ(slots[255] - slots[0], 255 * 16);
    EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), slots.size());

    zones.Free(slots[8000]);
    zones.Free(slots[70]);
    // Freed slots are used again before a new zone is opened.
    EXPECT_EQ(pool.Allocte(), slots[70]);
    EXPECT_EQ(pool.Allocte(), slots[8000]);
    EXPECT_EQ(zones.GetZoneCount(), 1u);
    EXPECT_NE(pool.Allocte(), nullptr);
    EXPECT_EQ(zones.GetZoneCount(), 2u);
}

TEST(SmallBlocks, OfAnySizeNeverOverlapOnAnyThread)
{
    TinyMemeoryAlloctor allocator;
    OnFourThreads([&] {
        std::vector<std::span<char>> blocks;
        for (size_t size = 1; size < 2200; size += 4) {
            blocks.emplace_back(static_cast<char*>(allocator.Allocate(size)), size);
            // Each block is filled with the low byte of its size and checked only after all 550
            // are allocated, so a later block that overlaps an earlier one is likely to spoil its
            // pattern.
            std::ranges::fill(blocks.back(), char(size));
        }
        for (const auto block : blocks) {
            EXPECT_EQ(std::ranges::count(block, char(block.size())), std::ssize(block));
            allocator.Free(block.data());
        }
    });

    // The list takes its nodes from the allocator, which therefore has to be declared first and
    // destroyed last.
    CPP_Algorithm::list<int> list(allocator);
    list.assign({1, 2, 3});
    list.MoveNodeToListFront(std::prev(list.end()));
    EXPECT_THAT(list, ElementsAre(3, 1, 2));
}

TEST(StaticBuffer, KeepsWhatWasAppendedAndNeverShrinks)
{
    StaticBufferAlloc buffer;
    buffer.SetAddBuffer(true);
    std::fill_n(buffer.AllocBuffer(3000), 3000, 7);
    const uint8_t* second = buffer.AllocBuffer(3000);
    // Growing may move the memory, so the first 3000 bytes are read through GetBuffer and not
    // through the pointer from the first call.
    const uint8_t* start = buffer.GetBuffer();
    EXPECT_EQ(second - start, 3000);
    EXPECT_EQ(std::count(start, second, 7), 3000);

    buffer.SetAddBuffer(false);
    // Without add mode, each allocation starts at the front again and reuses the same memory.
    EXPECT_EQ(buffer.AllocBuffer(50), start);
    EXPECT_EQ(buffer.GetOcupySize(), 50u);
}

// beyond reads past the size into the spare capacity, so it must not exceed what the buffer has
// there.
std::string Bytes(const MemBuffer& buffer, uint32_t beyond = 0)
{
    return {buffer.data(), buffer.data() + buffer.size() + beyond};
}

TEST(MemBuffer, EditsInPlaceAndKeepsItsSpareBytesZero)
{
    MemBuffer buffer(MemBuffer::kAutomatic);
    buffer.appendText("123");
    buffer.insertData(1, "xy", 2);
    EXPECT_EQ(Bytes(MemBuffer(buffer)), "1xy23");
    buffer.deleteData(1, 2);
    EXPECT_EQ(Bytes(buffer, 2), std::string("123\0\0", 5));
    // A count that runs past the end is cut to what is left: from position 2 only the "3" goes.
    buffer.deleteData(2, 100);
    EXPECT_EQ(Bytes(buffer), "12");

    buffer.resetDataSize(200);
    buffer.require(300);
    EXPECT_EQ(buffer.capacity(), 512u);
    // detach hands the memory to the caller, who has to release it with std::free. The buffer is
    // empty afterwards, so a second detach gives null.
    std::free(buffer.detach(true));
    EXPECT_EQ(buffer.detach(false), nullptr);
}

TEST(MemBuffer, GoesThroughFiles)
{
    const TempDir folder;
    MemBuffer buffer;
    buffer.appendText("body");
    // The head goes before the contents, so the file holds "headbody".
    ASSERT_TRUE(buffer.saveToFile(folder.Path("file").c_str(), "head", 4));
    uint32_t count = 0;
    // Loading here appends to the "body" already present and adds a zero byte. The size becomes 4
    // + 8 + 1 = 13, while count reports only the 8 bytes read.
    EXPECT_TRUE(buffer.loadFromFile(folder.Path("file").c_str(), true, true, &count));
    EXPECT_EQ(Bytes(buffer), std::string("bodyheadbody\0", 13));
    EXPECT_EQ(count, 8u);
    EXPECT_FALSE(buffer.loadFromFile(folder.Path("absent").c_str(), false, false, &count));
    EXPECT_EQ(count, 0u);
}

TEST(FileService, WorksOnlyOnceInstalled)
{
    const WorkPath work;
    const std::string file = work.Write("a/file", std::string("x\0y", 3));
    FileBase* files = FileBase::GetInstance();
    EXPECT_EQ(files->GetCurWorkPath(), work.Path());
    size_t size = 0;
    // Reading beyond the zero byte checks that the file is treated as binary data of a given size.
    EXPECT_EQ(files->GetFileData(file, "rb", &size)[2], 'y');
    EXPECT_EQ(size, 3u);
    EXPECT_TRUE(RDCreateDirectory(work.Path("b")) && RDIsDirExist(work.Path("b")) && RDDelDir(work.Path("b")));
    EXPECT_FALSE(RDIsDirExist(work.Path("b")));
    EXPECT_TRUE(RDIsFileExist(file));

    FileBase::SetInstance(nullptr);
    // The file is still on disk, but without an installed service the answer is no.
    EXPECT_FALSE(RDIsFileExist(file));
}

TEST(FileService, LogsGbkReadablyAndCutsLongLines)
{
    const WorkPath work;
    std::vector<std::string> lines;
    const Engine::LogListener listener([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    RDLog("%s: %d", Gbk("成就"), 5);
    RDLog("%s", "bad \xFF byte");
    RDLog("%s", std::string(20000, 'x'));
    // GBK arguments arrive as UTF-8, a byte that fits neither passes unchanged, and a line ends
    // after 16380 characters.
    EXPECT_THAT(lines, ElementsAre("成就: 5", "bad \xFF byte", std::string(16380, 'x')));
}

TEST(SystemUtil, CutsTheClockTo32Bits)
{
    Engine::Clock::Freeze(0x1'FFFF'FFFF);
    // 0x1FFFFFFFF + 18 is 0x200000011, whose low 32 bits are 0x11, or 17.
    Engine::Clock::Advance(18);
    EXPECT_EQ(SystemUtil::getTime(), 17u);
}

class CallBackQueues : public testing::Test {
protected:
    void Add(const std::string& name, const std::string& subKey, int* context)
    {
        // Counts the release in the int that the context points to. It would crash on a null
        // context, so the manager must not call it for one.
        const auto release = [](void*& released, uint32_t) { return ++*static_cast<int*>(released) != 0; };
        m_queues.AddCallBack(name, {subKey, nullptr, release, context});
    }
    // Empties the shared queues before m_releases goes away, as entries left over still point into
    // it.
    void TearDown() override { ResetSingletons(); }

    ZCallBackMgr& m_queues = ZCallBackMgr::s_instance;
    int m_releases[3] = {};
};

TEST_F(CallBackQueues, HandOutTheOldestEntryOfANameOrSender)
{
    Add("team", "x", &m_releases[0]);
    Add("team", "y", &m_releases[1]);
    Add("team", "x", &m_releases[2]);
    EXPECT_EQ(m_queues.GetCallBackCount("team", "x"), 2);
    // A sub key skips older entries of other senders. Without one the oldest of the name comes
    // first, and an empty queue gives an entry with a null context.
    EXPECT_EQ(m_queues.PopNextCallBack("team", "y").m_context, &m_releases[1]);
    EXPECT_EQ(m_queues.PopNextCallBack("team").m_context, &m_releases[0]);
    EXPECT_EQ(m_queues.PopNextCallBack("team").m_context, &m_releases[2]);
    EXPECT_EQ(m_queues.PopNextCallBack("team").m_context, nullptr);
    // Popping hands the context over to the caller without releasing it.
    EXPECT_THAT(m_releases, ElementsAre(0, 0, 0));
}

TEST_F(CallBackQueues, ReleaseContextsOnlyWhenAWholeQueueIsCancelled)
{
    Add("team", "x", &m_releases[0]);
    Add("team", "y", &m_releases[1]);
    Add("team", "z", nullptr);
    Add("trade", "x", &m_releases[2]);
    // Cancelling a single sender drops its entry without a release; cancelling the whole name
    // releases what remains, except the null context of "z".
    m_queues.ClearCallBack("team", "x");
    m_queues.ClearCallBack("team");
    EXPECT_THAT(m_releases, ElementsAre(0, 1, 0));
    ResetSingletons();
    // The reset releases the contexts that are still queued, here that of "trade".
    EXPECT_THAT(m_releases, ElementsAre(0, 1, 1));
    EXPECT_EQ(m_queues.GetCallBackCount("trade"), 0);
}

}  // namespace
