/*
 * Drives the second-password forms of the practice server through a connected visitor and checks
 * the text of the answers, above all the limit on wrong tries. Submit sends a form and reads back
 * the last answer, so the tests read as a list of forms and replies. UseUpTries leaves Ann with a
 * password set and no tries, and time then moves through Engine::Clock::Advance. KeptLock does the
 * same on a world file and starts a second server on a copy of it, to show that the wait is kept
 * with the world.
 */
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Support/TestFiles.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Character/LockRules.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Practice::LockRules;

// Both digests are 32 lowercase hex digits, the shape the form accepts, so kWrong is refused as a
// wrong password and not as a malformed one.
constexpr const char* kRight = "0123456789abcdef0123456789abcdef";
constexpr const char* kWrong = "fedcba9876543210fedcba9876543210";

class PracticeLock : public WorldFixture {
protected:
    explicit PracticeLock(const std::string& world = std::string(Practice::Store::Database::kInMemory))
        : WorldFixture(world)
    {}

    /// What the server answers to the form, in UTF-8; empty for done.
    std::string Submit(const std::string& form, const std::string& digest)
    {
        Send(m_ann, *FormOf(Gbk(form), {digest}));
        const auto* answer = m_ann.bot.LastReceived<Proto::SubmitFormAck2>();
        // A missing answer needs a text of its own, since an empty string already stands for done.
        return answer ? answer->result.Str() : std::string("<none>");
    }

    void UseUpTries()
    {
        ASSERT_EQ(Submit("设置密码", kRight), "");
        EnterAgain();
        // With three tries the answers here run from 2 left to none. The right password is then
        // refused as well, so the wait applies whatever the digest.
        for (int wrong = 0; wrong < LockRules::kTries; ++wrong)
            Submit("解锁", kWrong);
        ASSERT_EQ(Submit("解锁", kRight), "No tries left. Retry in 10 minutes.");
    }

    void EnterAgain()
    {
        auto enter = MakeMessage<Proto::EnterGSReqEx>();
        enter.roleId = m_ann.Guid();
        enter.enterFlag = 2;
        Send(m_ann, enter);
    }

    Visitor& m_ann = Enter("Ann");
};

// Bases are built in the order they are listed, so as the first base of KeptLock this has the path
// ready before PracticeLock takes it, and the folder outlives the server that uses the file.
struct LockFolder {
    TempDir folder;
    std::string world = folder.Path("world.sqlite");
};

/// A lock on a world kept in a file, and a server that starts on that file after a crash.
class KeptLock : protected LockFolder, public PracticeLock {
protected:
    KeptLock() : PracticeLock(world) {}

    /// What the restarted server answers Ann's unlocking with the right password.
    std::string UnlockAfterACrash()
    {
        const std::string crashed = folder.Path("crashed.sqlite");
        m_server.GetStore().WaitForCheckpoint();  // which cuts the log short while it would be copied
        // A test may call this twice. copy_file throws where the target exists, and a log left
        // from the first copy would be paired with the second database.
        for (const char* part : {"", "-wal", "-shm"})
            std::filesystem::remove(crashed + part);
        std::filesystem::copy_file(world, crashed);
        // Recent changes may still be in the write-ahead log alone, so it is copied too. The -shm
        // file is not needed, as SQLite rebuilds it from the log.
        if (std::filesystem::exists(world + "-wal"))
            std::filesystem::copy_file(world + "-wal", crashed + "-wal");
        Practice::Options options;
        options.world = crashed;
        options.resourceDir = ContentDir();
        options.auditKeep = true;
        PracticeServer again(options);
        EXPECT_TRUE(again.Start());
        const Practice::Role& role = *again.GetAccounts().FindRole(std::string_view("Ann"));
        PracticeBot bot(again.GetPort(), role.account, role.Guid());
        // Server and bot share this thread, so a wait that pumped only one of them would never end
        // in an answer.
        const auto pump = [&] {
            again.Pump(1);
            bot.Pump();
        };
        EXPECT_TRUE(PassUntil([&] { return bot.IsInWorld(); }, pump));
        bot.Send(*FormOf(Gbk("解锁"), {kRight}));
        const auto answered = [&] { return bot.LastReceived<Proto::SubmitFormAck2>() != nullptr; };
        PassUntil(answered, [&] {
            pump();
            bot.ReadNew([](const Proto::Message&) {});
        });
        const auto* answer = bot.LastReceived<Proto::SubmitFormAck2>();
        return answer ? answer->result.Str() : std::string("<none>");
    }
};

}  // namespace

TEST_F(PracticeLock, UsedUpTriesComeBackByThemselvesAfterTheWait)
{
    UseUpTries();
    // Stops one minute short of the end: with a wait of 600000 ms this advances 540000.
    Engine::Clock::Advance(LockRules::kTriesBackAfterMs - 60 * 1000);
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kRight), "No tries left. Retry in 1 minute.");
    EXPECT_EQ(Submit("解锁", kWrong), "No tries left. Retry in 1 minute.") << "a refused try is not counted";
    Engine::Clock::Advance(60 * 1000);
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 2") << "all the tries are back";
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 1");
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. No tries are left.");
    EXPECT_EQ(Submit("解锁", kRight), "No tries left. Retry in 10 minutes.") << "the wait starts again";
}

TEST_F(KeptLock, TheWaitForUsedUpTriesGoesOnAcrossARestart)
{
    UseUpTries();
    Engine::Clock::Advance(4 * 60 * 1000);
    Settle();
    // The wait runs on from the last wrong try: 4 of its 10 minutes have passed, so the new server
    // says 6 and not 10. Only the copy sees this try.
    EXPECT_EQ(UnlockAfterACrash(), "No tries left. Retry in 6 minutes.");
    Engine::Clock::Advance(6 * 60 * 1000);
    EXPECT_EQ(UnlockAfterACrash(), "") << "the tries came back";
}

TEST_F(PracticeLock, UsedUpTriesStayUsedUpWhenTheRoleEntersAgain)
{
    ASSERT_EQ(Submit("设置密码", kRight), "");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 2");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 1") << "the tries of the last stay count";
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. No tries are left.");
    for (int stay = 0; stay < 2; ++stay) {
        EnterAgain();
        EXPECT_EQ(Submit("解锁", kRight), "No tries left. Retry in 10 minutes.");
    }
    // The command gives all three tries back at once, without the wait, so the right password
    // works on the next line.
    EXPECT_EQ(Run("lock_tries Ann"), "3");
    EXPECT_EQ(Submit("解锁", kRight), "");
    EnterAgain();
    EXPECT_EQ(Submit("解锁", kWrong), "Wrong password. Tries left: 2") << "the right password gave all tries back";
}

TEST_F(PracticeLock, EachRefusedFormTellsThePlayerWhy)
{
    const struct {
        const char* what;
        const char* form;
        std::string digest;
        const char* told;
    } withoutPassword[] = {
        {"a change", "修改密码", kRight, "There is no second password to change."},
        {"a removal", "取消密码保护", kRight, "There is no second password to remove."},
        {"a password that is no digest", "设置密码", "1234", "That is no password."},
        {"a digest in capitals", "设置密码", std::string(32, 'A'), "That is no password."},
    };
    // These run before a password is set, as the first two refusals depend on there being none.
    for (const auto& c : withoutPassword) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Submit(c.form, c.digest), c.told);
    }
    ASSERT_EQ(Submit("设置密码", kRight), "");
    EXPECT_EQ(Submit("设置密码", kWrong), "A second password is set already.");
    EXPECT_EQ(Submit("取消密码保护", kWrong), "Wrong password. Tries left: 2");
    EnterAgain();
    auto drop = MakeMessage<Proto::ItemDrop>();
    drop.itemGuid = m_ann.FindItem(1);
    EXPECT_EQ(ToldAfter(m_ann, [&] { Send(m_ann, drop); }),
              "Your role is locked. Unlock it with its second password first.");
    EXPECT_NE(m_ann.FindItem(1), 0u);
}
