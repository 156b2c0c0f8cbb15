// The achievement and campaign stores, fed by hand in a client in the world, and the achievement window's claim.
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/Windows/Activity/AchieveWnd.h"
#include "Classes/Windows/Activity/Campaign.h"
#include "Classes/Windows/Activity/CampaignLeft.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Platform/Engine/FileSystem.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/SentRequests.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>

#include <ctime>

namespace {

using Events = std::vector<CLuaValue>;

constexpr uint16_t kFirstSteps = 1;  // growth, at level 5
constexpr uint16_t kTimber = 2;      // hunting
constexpr uint16_t kSlimes = 3;      // hunting
constexpr uint16_t kSeasoned = 4;    // growth, claimed from level 20
// An achievement without a record reads as 0 from GetStateByAchieveID, so 0 is none of these.
constexpr uint8_t kNotFinished = 1, kFinished = 2, kClaimed = 3;

/// The fields of a campaign that the tests set; the rest stay zero.
struct CampaignRow {
    uint32_t id;
    const char* name = "";
    uint8_t state;  // 1 not running, 2 running, 3 ended
    const char* start = "";
    const char* end = "";
    uint32_t lowest = 0, highest = 0;
    // A most of 0 sets no limit, as the "3/unlimited" of the quit panel shows.
    uint8_t joined = 0, most = 0;
};

// Puts the row into the numbered fields of the message: param1 is the id, param3 and param4 the
// level range, param5 and param6 the joins done and allowed, param7 the state. The checks below
// read param1 and param7 back under these names.
Proto::CAMPAIGN_INFO CampaignInfo(const CampaignRow& row)
{
    Proto::CAMPAIGN_INFO info{};
    info.param1 = row.id;
    info.text1 = row.name;
    info.text2 = row.start;
    info.text3 = row.end;
    info.param3 = row.lowest;
    info.param4 = row.highest;
    info.param5 = row.joined;
    info.param6 = row.most;
    info.param7 = row.state;
    return info;
}

class ActivityStores : public testing::Test {
protected:
    // The wait lets the answer to the client's own request arrive before the stores are cleared;
    // cleared earlier, they would be filled again in the middle of a test. Dropping the received
    // messages and recording events come last, so that a test finds the requests and events that
    // it caused itself.
    ActivityStores()
    {
        client.EnterWorld();
        client.Wait(300);  // entering asks for the achievements
        Achievements().ClearData();
        Campaigns().ClearCampaignData();
        client.Server().ClearReceived();
        TestLua::RecordEvents();
    }

    static CAchieveDataMgr& Achievements() { return *CAchieveDataMgr::GetInstance(); }
    static CampaignDataMgr& Campaigns() { return *CampaignDataMgr::GetInstance(); }

    // Calls the handler directly, with no socket in between, so the store has taken the list when
    // this returns and the next line can check it.
    void ReceiveStates(std::initializer_list<Proto::GLORY_STATE> states)
    {
        auto answer = MakeMessage<Proto::GloryStateAck>();
        for (const Proto::GLORY_STATE& state : states)
            answer.glories.Append(answer.gloryCount, state);
        handlers.OnRecv_GloryStateAck(answer);
    }
    void ReceiveFinish(uint16_t id, uint8_t state)
    {
        auto notice = MakeMessage<Proto::GloryFinishNtf>();
        notice.glory = {id, state};
        handlers.OnRecv_GloryFinishNtf(notice);
    }

    template <class Request>
    std::optional<Request> TakeSent()
    {
        // The leading :: is needed: without it the name would find this member, which takes no
        // argument, instead of the helper.
        return ::TakeSent<Request>(client);
    }

    TestClient client;
    NetDataGS handlers;
};

TEST(CampaignTimes, ReadTheTimeOfDay)
{
    // The result is minutes since midnight: "08:05" gives 8 * 60 + 5 = 485. A date before a space
    // is passed over, seconds are dropped rather than rounded, missing minutes count as 0, and an
    // empty text gives 0.
    const struct {
        std::string text;
        uint32_t minutes;
    } cases[] = {
        {"2016-01-02 12:30:00", 750}, {"12", 720}, {"08:05", 485}, {"23:59:59", 1439}, {"", 0}, {"2016-01-02 07", 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CvtTimeStrToTime(c.text), c.minutes);
    }
    EXPECT_EQ(CampaignDataMgr::MakeCampaignTime("2016-01-02 12:30:00", "2016-01-02 14:00:00"), "12:30-14:00");
    // Each time loses its date and its last colon part: "12:30:00" becomes "12:30" above, but
    // "08:05", which has no seconds, becomes "08", and "9" has no colon to cut at.
    EXPECT_EQ(CampaignDataMgr::MakeCampaignTime("08:05", "9"), "08-9");
}

TEST(CampaignTimes, SortRunningFirstThenByStartEndAndId)
{
    const auto make = [](uint32_t id, uint8_t state, const char* start, const char* end) {
        return CampaignInfo({.id = id, .state = state, .start = start, .end = end});
    };
    // Campaigns 6 and 3 are running and go by start. 4, 5 and 1 start together: the end at 10:30
    // puts 4 and 5 ahead of 1, and the id settles 4 before 5, which the sort would otherwise leave
    // open. 2 has ended and comes last in spite of the earliest start.
    std::vector<Proto::CAMPAIGN_INFO> campaigns = {
        make(1, 1, "10:00:00", "11:00:00"), make(2, 3, "08:00:00", "09:00:00"), make(3, 2, "12:00:00", "13:00:00"),
        make(4, 1, "10:00:00", "10:30:00"), make(5, 1, "10:00:00", "10:30:00"), make(6, 2, "09:00:00", "13:00:00"),
    };
    std::ranges::sort(campaigns, &CampaignDataMgr::CampaignSort);
    std::vector<uint32_t> order;
    for (const Proto::CAMPAIGN_INFO& info : campaigns)
        order.push_back(info.param1);
    EXPECT_THAT(order, testing::ElementsAre(6, 3, 4, 5, 1, 2));
}

TEST_F(ActivityStores, ListsCampaignsByStateAndStartWithTheirJoinability)
{
    // Noon, local time: now is minute 720.
    std::tm noon{};
    // tm_year counts from 1900, and tm_mon stays 0 for January. With tm_isdst at -1, mktime works
    // out daylight saving itself, so the hour stays 12 in the local zone.
    noon.tm_year = 116;
    noon.tm_mday = 2;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    auto answer = MakeMessage<Proto::CampaignListAck>();
    answer->param1 = static_cast<uint32_t>(std::mktime(&noon));
    const auto add = [&](uint32_t id, uint8_t state, const char* start, uint8_t joined, uint8_t most) {
        answer->campaigns.Append(answer->campaignCount, CampaignInfo({.id = id,
                                                                      .name = "Fair",
                                                                      .state = state,
                                                                      .start = start,
                                                                      .end = "2016-01-02 23:00:00",
                                                                      .lowest = 1,
                                                                      .highest = 10,
                                                                      .joined = joined,
                                                                      .most = most}));
    };
    // Campaign 2 starts at minute 725, five after now, and counts as soon; 1 at minute 726 still
    // waits. 3 waits too and cannot be joined: its start has passed, but it was not sent as
    // running.
    add(1, 1, "2016-01-02 12:06:00", 0, 0);  // six minutes away
    add(2, 1, "2016-01-02 12:05:00", 0, 0);  // five
    add(3, 1, "2016-01-02 11:50:00", 0, 0);  // passed
    add(4, 2, "2016-01-02 11:00:00", 3, 3);  // done as often as allowed
    add(5, 2, "2016-01-02 10:00:00", 2, 3);
    add(6, 3, "2016-01-02 09:00:00", 0, 0);
    add(7, 4, "2016-01-02 08:00:00", 0, 0);  // no such state
    handlers.OnRecv_CampaignListAck(*answer);

    const auto ids = [](const CampaignDataMgr::CampaignList& list) {
        std::vector<std::pair<uint32_t, int>> seen;
        for (const CampaignInfoEx& entry : list)
            seen.emplace_back(entry.info.param1, entry.canJoin);
        return seen;
    };
    using Seen = std::vector<std::pair<uint32_t, int>>;
    // The joins left decide for a running campaign: 2 of 3 leaves one for campaign 5, 3 of 3
    // leaves none for 4. Number 7 appears in none of the four lists.
    EXPECT_EQ(ids(Campaigns().GetRunningCampaigns()), (Seen{{5, 1}, {4, 0}}));
    EXPECT_EQ(ids(Campaigns().GetSoonCampaigns()), (Seen{{2, 1}}));
    EXPECT_EQ(Campaigns().GetSoonCampaigns().front().info.param7, CampaignDataMgr::kSoon);
    EXPECT_EQ(Campaigns().GetSoonCampaigns().front().timeSpan, "12:05-23:00");
    EXPECT_EQ(ids(Campaigns().GetWaitingCampaigns()), (Seen{{3, 0}, {1, 0}}));
    EXPECT_EQ(ids(Campaigns().GetEndedCampaigns()), (Seen{{6, 0}}));

    const Events events = TestLua::TakeEvents(LuaEvent::CampaignList);
    ASSERT_EQ(events.size(), 1u);
    const CLuaValue& list = events[0][1];
    std::vector<int> order;
    // The event carries all seven campaigns in one table, counted from 1 as in Lua. Soon campaigns
    // are not set apart here: 2 stands by its start between 3 and 1. Number 7, which the lists
    // leave out, comes after the ended one.
    for (int row = 1; row <= 7; ++row)
        order.push_back(static_cast<int>(list[row][1].GetDouble()));
    EXPECT_THAT(order, testing::ElementsAre(5, 4, 3, 2, 1, 6, 7));
    EXPECT_EQ(list[1], LuaList(5, "Fair", "2016-01-02 10:00:00", "2016-01-02 23:00:00", 1, 10, 2, 3, 2));
}

TEST_F(ActivityStores, CountsAchievementsByTypeAndRaisesTheList)
{
    ReceiveStates({{kFirstSteps, kFinished}, {kTimber, kNotFinished}, {kSlimes, kClaimed}, {999, kFinished}});
    // A pair holds those done and those known. Claimed counts as done, so First Steps and Slimes
    // make 2 of 3; 999 has no template and enters neither number, and kSeasoned, which was not
    // sent, is not counted either.
    EXPECT_EQ(Achievements().GetAllFinishStatic(), (CAchieveDataMgr::Counts{2, 3}));
    EXPECT_EQ(*Achievements().GetFinishStaticByAchieveTypeID(1), (CAchieveDataMgr::Counts{1, 1}));
    EXPECT_EQ(*Achievements().GetFinishStaticByAchieveTypeID(2), (CAchieveDataMgr::Counts{1, 2}));
    EXPECT_EQ(Achievements().GetStateByAchieveID(999), 0) << "not in the table";
    EXPECT_EQ(Achievements().GetStateByAchieveID(kSeasoned), 0) << "not sent";

    const Events events = TestLua::TakeEvents(LuaEvent::AchieveList);
    ASSERT_EQ(events.size(), 1u);
    const CLuaValue& list = events[0][1];
    EXPECT_EQ(list[1], LuaList(kFirstSteps, kFinished, 1, "Growth", "First Steps", "Reach level 5.", 0, 200, 100, 1));
    EXPECT_EQ(list[4], LuaList(999, kFinished)) << "a record without a template keeps its place";
}

TEST_F(ActivityStores, CountsAChangeOnlyOnceAndOnlyAfterTheWholeList)
{
    ReceiveFinish(kTimber, kFinished);
    EXPECT_TRUE(Achievements().GetAchieveMap().empty()) << "before the list, nothing is kept";

    ReceiveStates({{kFirstSteps, kNotFinished}, {kTimber, kNotFinished}});
    // Of the three notices only the first moves the count: the second repeats the state, and the
    // step from finished to claimed stays within what counts as done. The stored state still
    // follows to claimed.
    ReceiveFinish(kTimber, kFinished);
    ReceiveFinish(kTimber, kFinished);
    ReceiveFinish(kTimber, kClaimed);
    EXPECT_EQ(Achievements().GetAllFinishStatic(), (CAchieveDataMgr::Counts{1, 2}));
    EXPECT_EQ(*Achievements().GetFinishStaticByAchieveTypeID(2), (CAchieveDataMgr::Counts{1, 1}));
    EXPECT_EQ(Achievements().GetStateByAchieveID(kTimber), kClaimed);
}

TEST_F(ActivityStores, TheWindowClaimsOnlyFromTheAwardLevel)
{
    // Level 19 is one short of what kSeasoned asks and above the 5 of kFirstSteps, so one
    // character shows both the refusal and the claim. The wait gives the client time to learn of
    // the level before the window uses it.
    const std::vector<std::string> words = {"Hero", "level", "19"};
    client.Server().RunCommand("set", words);
    client.Wait(300);
    auto* window = ShowWnd<AchieveWnd>();
    ASSERT_TRUE(window);
    client.Wait(300);
    EXPECT_TRUE(TakeSent<Proto::GloryStateQuery>()) << "opening asks for the states";

    window->SetOpenUILinkParam(std::to_string(kSeasoned));
    EXPECT_EQ(window->GetSelectedType(), 1);
    window->GetAwardBtn_OnLButtonUp();
    EXPECT_FALSE(TakeSent<Proto::GloryAwardGet>());
    const RDWnd2DBaseCL* box = FindWindow("MessageBox/MessageText");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetTextM(), "You need level 20 to claim this reward.");

    // An id that no achievement has clears the selection, so the button cannot go on claiming the
    // one chosen before.
    window->SetOpenUILinkParam("12345");
    EXPECT_EQ(window->GetSelectedType(), -1);
    EXPECT_FALSE(FindWindow("AchieveWnd/GetAwardBtn")->GetEnableM());

    window->SetOpenUILinkParam(std::to_string(kFirstSteps));
    window->GetAwardBtn_OnLButtonUp();
    const auto claim = TakeSent<Proto::GloryAwardGet>();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->gloryId, kFirstSteps);
}

TEST_F(ActivityStores, AWindowOfTheLooseLayoutClaimsAndScrollsToo)
{
    const std::string folder = GameStatus::GetInstance()->GetExteraDataPath() + "/GUILayout/";
    // The layout must lie in its folder before ShowWnd asks for the window. It holds just the
    // tree, the scrollbar and the award button.
    Engine::FileSystem::CreateDirectories(folder);
    Engine::FileSystem::WriteFile(folder + "AchieveWnd.lay", R"(<Root><Wnd UIType="14" SizeX="600" SizeY="400">
        <C UIType="11" UIID="Tree" SizeX="300" SizeY="40"/> <C UIType="10" UIID="Scrollbar" PosX="300" Length="300"/>
        <C UIType="2" UIID="GetAwardBtn" PosX="400" PosY="340" SizeX="100" SizeY="40"/>
        </Wnd></Root>)");
    const std::vector<std::string> words = {"Hero", "level", "19"};
    client.Server().RunCommand("set", words);
    client.Wait(300);
    auto* window = ShowWnd<AchieveWnd>();
    ASSERT_TRUE(window);
    client.Wait(300);
    window->SetOpenUILinkParam(std::to_string(kFirstSteps));
    ASSERT_TRUE(FindWindow("AchieveWnd/GetAwardBtn")->GetEnableM());
    // Raised on the control rather than called on the window, so that the test also covers the
    // link from the button to its handler.
    FindWindow("AchieveWnd/GetAwardBtn")->RaiseEventM(WndEvent::LButtonUp);
    const auto claim = TakeSent<Proto::GloryAwardGet>();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->gloryId, kFirstSteps);

    auto* bar = dynamic_cast<RDWnd2DScrollBarVCL*>(FindWindow("AchieveWnd/Scrollbar"));
    ASSERT_TRUE(bar);
    int low = -1;
    int high = -1;
    bar->GetRengeM(&low, &high);
    EXPECT_EQ(std::pair(low, high), std::pair(0, 100));
}

TEST(AchieveTreeScroll, TakesTheNearestLineHalvesDown)
{
    // 12 lines, 7 in view.
    const struct {
        int position, top;
    } cases[] = {{0, 0}, {50, 2}, {60, 3}, {99, 5}, {100, 5}};
    // With 12 lines and 7 in view the top line goes from 0 to 5. Position 50 of 100 gives 2.5 and
    // goes down to 2, 60 gives exactly 3, and 99 gives 4.95, whose nearest line is 5.
    for (const auto& c : cases)
        EXPECT_EQ(AchieveWnd::ScrollTopLine(5, c.position, 0, 100), c.top) << c.position;
    EXPECT_EQ(AchieveWnd::ScrollTopLine(5, 50, 0, 0), 2) << "an empty range counts as 100 wide";
}

TEST_F(ActivityStores, TheQuitPanelListsANameOnceWithItsFirstJoinableCampaign)
{
    auto* panel = ShowWnd<CampaignLeft>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(TakeSent<Proto::CampaignListReq>()) << "opening asks for the list";
    auto answer = MakeMessage<Proto::CampaignListAck>();
    const auto add = [&](uint32_t id, const char* name, uint8_t state, uint8_t joined, uint8_t most, uint32_t lowest) {
        answer->campaigns.Append(answer->campaignCount, CampaignInfo({.id = id,
                                                                      .name = name,
                                                                      .state = state,
                                                                      .start = "10:00:00",
                                                                      .end = "11:00:00",
                                                                      .lowest = lowest,
                                                                      .highest = 99,
                                                                      .joined = joined,
                                                                      .most = most}));
    };
    // "Fair" comes twice and makes one row. The ended 11 could not be joined, so the running 12
    // must supply both the id and the "2/5 times" of that row, although 11 stands first in the
    // message.
    add(11, "Fair", 3, 0, 1, 1);   // over: listed, not joinable
    add(12, "Fair", 2, 2, 5, 1);   // running: the name's join
    add(13, "Hunt", 2, 3, 0, 1);   // no limit
    add(14, "Raid", 2, 0, 0, 50);  // above the player's level: left out
    handlers.OnRecv_CampaignListAck(*answer);

    const auto* list = FindWindow("CampaignLeft/CampaignList");
    ASSERT_TRUE(list);
    const auto& rows = dynamic_cast<const RDWnd2DListBoxCL&>(*list);
    ASSERT_EQ(rows.GetStrNum(), 2);
    // Of the running two, which start together, the later in the message comes first.
    EXPECT_EQ(rows.GetString(0, 0), "Hunt");
    EXPECT_EQ(rows.GetString(0, 1), "3/unlimited");
    EXPECT_EQ(rows.GetString(1, 0), "Fair");
    EXPECT_EQ(rows.GetString(1, 1), "2/5 times");
    EXPECT_EQ(panel->JoinableIdOf("Fair"), 12u);
    EXPECT_EQ(panel->GetRowCount(), 2);
    // The join buttons count from 0 like the rows: number 1 belongs to "Fair", and number 2 would
    // belong to a third row, which does not exist.
    EXPECT_TRUE(FindWindow("CampaignLeft/BtnJoin1")->GetVisibleM());
    EXPECT_FALSE(FindWindow("CampaignLeft/BtnJoin2")->GetVisibleM());

    panel->JoinBtn_OnLButtonUp(1);
    const auto join = TakeSent<Proto::CampaignJoinNtf>();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->campaignId, 12u);
}

TEST_F(ActivityStores, TheActivitiesOfferAJoinOnlyWithinTheLevelRange)
{
    ASSERT_TRUE(ShowWnd<Campaign>());
    client.Wait(300);  // the server's own list comes first
    auto answer = MakeMessage<Proto::CampaignListAck>();
    const auto add = [&](uint32_t id, const char* name, uint32_t lowest, uint32_t highest) {
        answer->campaigns.Append(answer->campaignCount, CampaignInfo({.id = id,
                                                                      .name = name,
                                                                      .state = 2,  // running, no limit
                                                                      .start = "10:00:00",
                                                                      .end = "11:00:00",
                                                                      .lowest = lowest,
                                                                      .highest = highest}));
    };
    // The three share state, times and joins, so the levels alone decide. The player is below
    // level 50, which rules out "Raid", and the range of 0 to 0 for "Nursery" is taken as it
    // stands, not as free of limits.
    add(21, "Raid", 50, 99);
    add(22, "Hunt", 1, 99);
    add(23, "Nursery", 0, 0);
    handlers.OnRecv_CampaignListAck(*answer);

    const struct {
        const char* name;
        bool join;
    } cases[] = {{"Raid", false}, {"Hunt", true}, {"Nursery", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int row = 1;
        // Rows are looked up by name, so the test does not depend on their order. The first
        // condition ends the loop at a missing row before its text is read, and the assertion
        // below then fails for a name that is not shown.
        while (FindWindow("Campaign/Row" + std::to_string(row) + "/Name") &&
               FindWindow("Campaign/Row" + std::to_string(row) + "/Name")->GetTextM() != c.name)
            ++row;
        const std::string path = "Campaign/Row" + std::to_string(row);
        ASSERT_TRUE(FindWindow(path + "/Name"));
        // A row that offers no join has no such control at all, rather than a hidden one, so the
        // pointer itself is compared.
        EXPECT_EQ(FindWindow(path + "/Join") != nullptr, c.join);
    }
}

}  // namespace
