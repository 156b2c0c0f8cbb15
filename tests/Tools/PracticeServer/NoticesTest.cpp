// What the practice world tells its players unasked: notices across the top, the bar of a timed gathering, and the
// reminder to rest after every hour.
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Character/PlayTimeRules.h"
#include "tools/PracticeServer/Items/GatherRules.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Social/AnnounceRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Practice;

constexpr uint16_t kRanger = 4;
constexpr uint16_t kMorningDew = 7;

class PracticeNotices : public WorldFixture {
protected:
    // Counts run over the whole test and nothing here resets them, so later checks compare running
    // totals, not differences.
    int Count(std::string_view message) { return m_ann.bot.CountReceived(message); }

    /// Stands Ann by the ranger, and gives her choice of gathering dew, to send.
    Proto::NpcTalkReq AskTheRanger()
    {
        // The ranger has to be in Ann's view before the loop looks for him, hence the Settle after
        // the move.
        Run("place Ann forest 11 37");
        Settle();
        auto gather = MakeMessage<Proto::NpcTalkReq>();
        for (const auto& [guid, seen] : m_ann.inView) {
            // The bits of a guid from kKindShift up hold its kind. Both checks are needed, since a
            // thing of another kind could carry template 4 too. If no ranger is seen, npcId stays
            // as MakeMessage left it, and so the callers assert that it is not 0.
            if (guid >> kKindShift == uint64_t(Kind::Npc) && seen.templateId == kRanger)
                gather.npcId = guid;
        }
        gather.link = "dew";
        return gather;
    }

    // Ann enters while the fixture is built, so each test begins with her in the world. The
    // reference is held while Bob and Cid enter later, so Enter must not move the visitors it has
    // made.
    Visitor& m_ann = Enter("Ann");
};

TEST_F(PracticeNotices, ANoticeGoesOutOnCommandAndOnTheScheduleWhileItIsOn)
{
    // The arguments go in as a ready list because the sentence holds spaces and has to stay one
    // argument.
    m_server.RunCommand("notice", std::vector<std::string>{"The square closes at midnight.", "3"});
    Settle();
    const auto* notice = m_ann.bot.LastReceived<Proto::TopMsgNtf>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text.View(), "The square closes at midnight.");
    EXPECT_EQ(notice->param3, 3);
    // A second argument of 0 is refused by an exception. The count of 1 below also shows that this
    // refusal sent nothing.
    EXPECT_THROW(Run("notice Hello 0"), std::runtime_error);

    Wait(AnnounceRules::kNoticeEveryMs + 1000);
    EXPECT_EQ(Count("TopMsgNtf"), 1) << "the fixture keeps them off";
    Run("notices on");
    // The period starts at "notices on": one second before its end there is still one notice, one
    // second after it there are two, and a full period later three.
    Wait(AnnounceRules::kNoticeEveryMs - 1000);
    EXPECT_EQ(Count("TopMsgNtf"), 1);
    Wait(2000);
    ASSERT_EQ(Count("TopMsgNtf"), 2);
    const std::string first = m_ann.bot.LastReceived<Proto::TopMsgNtf>()->text.Str();
    Wait(AnnounceRules::kNoticeEveryMs);
    ASSERT_EQ(Count("TopMsgNtf"), 3);
    EXPECT_NE(m_ann.bot.LastReceived<Proto::TopMsgNtf>()->text.View(), first) << "the next of the list";
    Run("notices off");
    Wait(AnnounceRules::kNoticeEveryMs + 1000);
    EXPECT_EQ(Count("TopMsgNtf"), 3);
}

// With three listeners, encoding for each connection would raise the counter by three for a
// command; the test allows one.
TEST_F(PracticeNotices, ANoticeToEveryoneIsEncodedOnceForAllWhoHearIt)
{
    Visitor& bob = Enter("Bob");
    Visitor& cid = Enter("Cid");
    Settle();
    // To the players in the world, and to every connection.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"notice", "The square closes at midnight."},
          std::vector<std::string>{"announce", "Tonight", "The square closes at midnight."}}) {
        // The counter is read directly around the command, after the Settle above, so that the
        // traffic of three players entering is not counted.
        const uint64_t before = m_server.CountEncoded();
        m_server.RunCommand(command[0], std::vector<std::string>(command.begin() + 1, command.end()));
        EXPECT_EQ(m_server.CountEncoded(), before + 1) << command[0];
    }
    Settle();
    for (Visitor* visitor : {&m_ann, &bob, &cid}) {
        const auto* notice = visitor->bot.LastReceived<Proto::TopMsgNtf>();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text.View(), "The square closes at midnight.");
        EXPECT_EQ(visitor->bot.CountReceived("BoardMsgNtf"), 1);
    }
}

TEST_F(PracticeNotices, GatheringFillsTheBarAndGivesDewUnlessThePlayerStepsAway)
{
    const Proto::NpcTalkReq gather = AskTheRanger();
    ASSERT_NE(gather.npcId, 0u);

    Send(m_ann, gather);
    const auto* bar = m_ann.bot.LastReceived<Proto::ProgressStartNtf>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->roleId, m_ann.Guid());
    EXPECT_EQ(bar->duration, GatherRules::kGatherMs);
    EXPECT_EQ(bar->text.View(), "Gathering morning dew");
    // The second request arrives while the first gathering runs and must start no second bar.
    Send(m_ann, gather);  // once at a time
    EXPECT_EQ(Count("ProgressStartNtf"), 1);
    Wait(GatherRules::kGatherMs - 500);
    EXPECT_EQ(Count("ProgressCancelNtf"), 0);
    EXPECT_EQ(m_ann.CountItems(kMorningDew), 0);
    Wait(1000);
    EXPECT_EQ(Count("ProgressCancelNtf"), 1) << "the bar stays full until it is closed";
    EXPECT_EQ(m_ann.CountItems(kMorningDew), 1);
    const auto* line = m_ann.bot.LastReceived<Proto::CSSysMsgNtf>();
    ASSERT_TRUE(line) << "the chat names what was gathered";
    EXPECT_EQ(line->text.View(), "You gather Morning Dew.");

    // This time Ann steps from 11 37 to 12 37 while the bar fills. The wait runs past the full
    // time, so dew that still came after the step would be found.
    Send(m_ann, gather);
    ASSERT_TRUE(Move(m_ann, {12, 37}));
    Wait(GatherRules::kGatherMs + 500);
    EXPECT_EQ(Count("ProgressStartNtf"), 2);
    EXPECT_EQ(Count("ProgressCancelNtf"), 2);
    EXPECT_EQ(m_ann.CountItems(kMorningDew), 1);
}

TEST_F(PracticeNotices, EachGatheringThatFailsTellsThePlayerWhyAndGivesNoDew)
{
    const Proto::NpcTalkReq gather = AskTheRanger();
    ASSERT_NE(gather.npcId, 0u);
    // Fills the 80 cells from Site::kPackage on; what is held at other sites does not count. With
    // 3 cells used it gives 77 swords, each taking a cell.
    const auto fillPackage = [this] {
        int used = 0;
        for (const auto& [guid, held] : m_ann.items)
            used += held.site >= Site::kPackage && held.site < Site::kPackage + 80 ? 1 : 0;
        Run("give Ann iron_sword " + std::to_string(80 - used));
    };
    const struct {
        const char* what;
        std::function<void()> prepare;  // before the gathering starts
        std::function<void()> meanwhile;
        const char* told;
    } failed[] = {
        {"a step away", [] {},
         [&] {
             ASSERT_TRUE(Move(m_ann, {12, 37}));
         },
         "The dew runs off the leaves: you stopped gathering."},
        {"a full package", fillPackage, [] {}, ItemRules::kPackageFull},
    };
    // Nothing empties the package again after its case, so a case added behind it would start with
    // a full one.
    for (const auto& c : failed) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Send(m_ann, gather);
        // Counted after the preparation, so the swords that fill the package are not taken for a
        // change.
        const size_t items = m_ann.items.size();
        EXPECT_EQ(ToldAfter(m_ann,
                            [&] {
                                c.meanwhile();
                                Wait(GatherRules::kGatherMs + 500);
                            }),
                  c.told);
        EXPECT_EQ(m_ann.CountItems(kMorningDew), 0);
        EXPECT_EQ(m_ann.items.size(), items);
    }
}

TEST_F(PracticeNotices, TheReminderToRestComesAtEveryFullHourOfTheStay)
{
    // Nothing else sends this player a form.
    const auto reminders = [this] {
        const auto* form = m_ann.bot.LastReceived<Proto::ShowFormNtf>();
        EXPECT_TRUE(!form || form->formName.View() == Gbk("防沉迷表单"));
        return Count("ShowFormNtf");
    };
    // The command sets the stay in minutes. From 59:00, 50 seconds lead to 59:50 without a
    // reminder, and 15 more to 60:05 with the first.
    Run("playtime Ann 59");
    Wait(50 * 1000);
    EXPECT_EQ(reminders(), 0);
    Wait(15 * 1000);
    EXPECT_EQ(reminders(), 1);
    Run("playtime Ann 120");  // due at once
    Settle();
    Wait(200);
    EXPECT_EQ(reminders(), 2);
    Wait(30 * 1000);
    EXPECT_EQ(reminders(), 2) << "the next is at three hours";
    EXPECT_THROW(Run("playtime Nobody 60"), std::runtime_error);
}

}  // namespace
