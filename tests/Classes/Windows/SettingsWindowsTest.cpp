// Whether the settings take effect and are kept. Scenario "Settings" shows the pages.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Settings/GameItemSetting.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "Classes/Windows/Settings/SystemSet.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Input.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Drives a running client against a practice server: a test changes a setting through its window
// or in the store, looks at the sound, the player or the server's received messages for the
// effect, and restarts where it asks whether the value was kept. Each test gets its own client,
// already in the world, with the village cleared of monsters. After a restart the singletons must
// be looked up again, which is why the short accessors fetch them on each call.
class SettingsWindows : public testing::Test {
protected:
    SettingsWindows()
    {
        client.EnterWorld();
        client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
    }

    // The number in the tab's name is the page's enum value. The dialog has to be shown first,
    // since the tap looks for a button inside it.
    void OpenPage(GameSettingDlg::Page page)
    {
        ShowWnd<GameSettingDlg>();
        client.Tap("GameSettingDlg/Page" + std::to_string(page));
    }

    void RestartAndEnter()
    {
        // Gives a save or a closing window that is still under way half a second to finish before
        // the client goes down.
        client.Wait(500);
        client.Restart();
        client.EnterWorld();
    }

    template <class T>
    static T& Control(std::string_view path)
    {
        // The path must name a window that exists. A window of another class makes the reference
        // cast throw, so the test fails here and not at some later call.
        return dynamic_cast<T&>(*FindWindow(path));
    }

    static void Enter(std::string_view path, const std::string& text)
    {
        // The text goes in whole and the change is announced afterwards, so the page sees "150"
        // and not "1" and "15" on the way.
        Control<RDWnd2DEditCL>(path).SetTextM(text);
        Control<RDWnd2DEditCL>(path).SendStrChange();
    }

    static GameSettingParse& Store() { return *GameSettingParse::GetInstance(); }
    static CSoundManagerCL& Sound() { return *CSoundManagerCL::GetInstance(); }
    static CPlayerSelfCL& Player() { return *GameSence::GetInstance()->GetPlayerSelf(); }

    TestClient client;
};

TEST_F(SettingsWindows, ASettingThatCannotBeSavedIsToldOnceAndSavedWithTheNextChange)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameAudioSetting& audio = *settings.GetGameAudioSetting();
    const std::string file = GameStatus::GetInstance()->GetExteraDataPath() + "/Config/GameAudioSetting.xml";
    // A folder in the file's place stops a write even where access rights stop nobody, as for root.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    // Both saves fail while the box of the first is still open.
    for (const int volume : {10, 20}) {
        audio.m_nBGMVol = volume;
        settings.SaveGameAudioSetting();
        client.Step(2);
    }
    EXPECT_TRUE(IsShown(FindWindow("SettingsMessageBox")));
    EXPECT_NE(FindWindow("SettingsMessageBox/MessageText")->GetTextM().find("Is a directory"), std::string::npos)
        << "what the system said";
    // The box has to be closed first, or the check below could not tell an old box from a new one.
    client.Tap("SettingsMessageBox/MessageBox_OK");
    // The folder is still in the way, so this third save fails as well, but now silently.
    audio.m_nBGMVol = 30;
    settings.SaveGameAudioSetting();
    client.Step(2);
    EXPECT_FALSE(IsShown(FindWindow("SettingsMessageBox"))) << "told once";

    std::filesystem::remove(file);
    // Saving the basic setting has to write the audio setting too, because its own save failed.
    // After the restart 30 counts, the last value set, not 10 or 20.
    settings.SaveGameBasicSetting();
    RestartAndEnter();
    EXPECT_EQ(GameSettingParse::GetInstance()->GetGameAudioSetting()->m_nBGMVol, 30);
}

TEST_F(SettingsWindows, ASettingThatCannotBeSavedIsToldAgainAfterARestart)
{
    const std::string file = GameStatus::GetInstance()->GetExteraDataPath() + "/Config/GameAudioSetting.xml";
    // What the first start has already told must not silence the second, although both run in one
    // process.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        GameAudioSetting& audio = *Store().GetGameAudioSetting();
        // Removing a name that does not exist is no error, so both rounds can begin alike. The
        // store is fetched anew in each round because the restart lies between them.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        audio.m_nBGMVol = 10 + start;
        Store().SaveGameAudioSetting();
        client.Step(2);
        EXPECT_TRUE(IsShown(FindWindow("SettingsMessageBox")));
        // The game starts again in the same process, as the title screen's Arena asks.
        std::filesystem::remove(file);
        RestartAndEnter();
    }
}

TEST_F(SettingsWindows, OnePageShowsAtATimeAndTheMenuOpensOneVideoWindow)
{
    OpenPage(GameSettingDlg::kItems);
    // A second tap on the tab of the page that is already open must leave it open.
    client.Tap("GameSettingDlg/Page3");
    auto& dialog = *GetWnd<GameSettingDlg>();
    for (const char* page : {"GameSettingBasic", "GameProtectSetting", "GameBattleSetting", "GameItemSetting",
                             "GameSettingOpHabit", "GameChatSetting"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(dialog.FindChildM(page)->GetVisibleM(), std::string_view(page) == "GameItemSetting");
    }
    for (int button = 0; button < GameSettingDlg::kPageCount; ++button) {
        // Not each number has a tab, so those without a button are passed over.
        if (auto* tab = dialog.FindChild<RDWnd2DButtonCL>("Page" + std::to_string(button))) {
            EXPECT_EQ(tab->GetIsActivePageBtn(), button == GameSettingDlg::kItems) << button;
        }
    }
    // The number of the user guide names no page yet.
    dialog.ShowDialog(GameSettingDlg::kUserGuide);
    EXPECT_FALSE(dialog.FindChildM("GameItemSetting")->GetVisibleM());

    // The video window lies over the button, hence the event in place of a tap. A second window of the name would
    // close the first.
    auto& menu = *ShowWnd<SystemSet>();
    RDWndBaseCL& graphics = *menu.FindChildM("GraphicSet");
    graphics.RaiseEventM(WndEvent::LButtonUp);
    // The handle tells whether this very window still lives, which a plain pointer could not after
    // the window was destroyed.
    const WndHandle<> video(menu.FindChildM("VedioSet"));
    ASSERT_NE(video.GetLive(), nullptr);
    const int children = menu.GetChildCount();
    graphics.RaiseEventM(WndEvent::LButtonUp);
    // One frame passes before the check, so that a closing put off to the next frame would show.
    // The equal child count then rules out a second window beside the first.
    client.Step();
    EXPECT_NE(video.GetLive(), nullptr);
    EXPECT_EQ(menu.GetChildCount(), children);
}

TEST_F(SettingsWindows, SoundChangesAreHeardAtOnceButKeptOnlyByOkAndReset)
{
    // Expects effects that are not muted, because the tap toggles the check box. Position 35 of
    // the scroll bar must be heard at once as a volume of 0.35.
    const auto openAndTurnDown = [&] {
        ShowWnd<SystemSet>();
        client.Tap("SoundSet");
        client.Tap("Check_SEMute");
        Control<RDWnd2DScrollBarVCL>("RangeBGMVol").SetCurPos(35);
        EXPECT_FLOAT_EQ(Sound().m_musicVolume, 0.35f);
    };
    const float usual = Sound().m_musicVolume;

    openAndTurnDown();
    EXPECT_TRUE(Sound().m_effectMute);
    // Closing without OK has to bring back both the volume noted above and the unmuted effects.
    CloseWnd<SystemSet>();
    client.Wait(500);
    EXPECT_FLOAT_EQ(Sound().m_musicVolume, usual);
    EXPECT_FALSE(Sound().m_effectMute);

    openAndTurnDown();
    client.Tap("AudioSet/OK");
    RestartAndEnter();
    EXPECT_FLOAT_EQ(Sound().m_musicVolume, 0.35f);
    EXPECT_TRUE(Sound().m_effectMute);

    // OK after Reset keeps what the window shows.
    ShowWnd<SystemSet>();
    client.Tap("SoundSet");
    // The kept state is now 0.35 and muted. Reset replaces it with 80 and 70, unmuted, and OK then
    // writes these to the store.
    client.Tap("AudioSet/Reset");
    client.Tap("AudioSet/OK");
    EXPECT_EQ(Store().GetGameAudioSetting()->m_nBGMVol, 80);
    EXPECT_EQ(Store().GetGameAudioSetting()->m_nSEVol, 70);
    EXPECT_FALSE(Sound().m_effectMute);
}

TEST_F(SettingsWindows, TheBasicPageClampsWhatIsTypedAndCopiesThePlatformAccount)
{
    Store().GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kWeChatLogin;
    // Login type and account are set before the page opens, so that the page is built for this
    // kind of login.
    GameStatus::GetInstance()->m_loginAccount = "open-1234";
    OpenPage(GameSettingDlg::kBasic);
    EXPECT_FALSE(IsShown(FindWindow("GameSettingBasic/Check16")));
    client.Tap("CopyInfoButton");
    EXPECT_EQ(Engine::GetClipboardText(), "open-1234");

    // The scene's scale stays between 1 and 2: 150 percent gives 1.5, 300 is cut to 2 and 90 is
    // raised to 1.
    for (const auto& [text, scale] : {std::pair{"150", 1.5f}, {"300", 2.0f}, {"90", 1.0f}}) {
        Enter("EditScale", text);
        EXPECT_FLOAT_EQ(GameStatus::GetInstance()->GetSceneScale(), scale);
    }
    // The percent sign is accepted, 120 is cut to 100, and the slider follows the typed value.
    Enter("EditScale2", "120%");
    EXPECT_FLOAT_EQ(Sound().m_musicVolume, 1);
    EXPECT_EQ(Control<RDWnd2DSlideCL>("SlideScale2").GetPercent(), 100);

    // This page has no OK to tap: the restart shows that the check and the volume were kept
    // without one.
    client.Tap("GameSettingBasic/Check23");
    RestartAndEnter();
    EXPECT_FALSE(GameSence::GetInstance()->GetShowMonsterHpText());
    EXPECT_FLOAT_EQ(Sound().m_musicVolume, 1);
}

TEST_F(SettingsWindows, AJoystickRangeWithoutLengthShowsNoPercentAndTheGuidePageShowsItsFirstTopic)
{
    // Begin and end are equal, so the share of the range would be a division by zero. The slider
    // shows 0 while the edit box still shows the position, 120.
    client.Eval("LuaGlobal.RockerPosXBegin = 120 LuaGlobal.RockerPosXEnd = 120");
    OpenPage(GameSettingDlg::kHabits);
    EXPECT_EQ(Control<RDWnd2DSlideCL>("GameSettingOpHabit/SlideRockerPosX").GetPercent(), 0);
    EXPECT_EQ(Control<RDWnd2DEditCL>("GameSettingOpHabit/EditRockerPosX").GetTextM(), "120");

    OpenPage(GameSettingDlg::kUserGuide);
    EXPECT_TRUE(IsShown(FindWindow("GameUserGuide/ItemDesc")));
    EXPECT_FALSE(IsShown(FindWindow("GameSettingOpHabit/SlideRockerPosX")));
    EXPECT_NE(FindWindow("GameUserGuide/ItemDesc")->GetTextM().find("Walking"), std::string::npos);
}

TEST_F(SettingsWindows, ProtectionRowsReachThePlayerAndAreSavedOnClosing)
{
    constexpr int kUnknownItem = 60000;
    // The first id stands for no known item, and the box must show a real item's name all the
    // same.
    Store().GetGameProtectSettingData()->m_Combox1ItemID = {kUnknownItem, 2, 3};
    OpenPage(GameSettingDlg::kProtect);
    EXPECT_EQ(FindWindow("Combox1")->GetTextM(), "Health Potion");
    Store().GetGameProtectSettingData()->m_Combox1ItemID = {1, 2, 3, 7};

    // Refers to the player's own row, so the checks below see what the page has passed on without
    // a restart.
    const ProtectData& row = Player().GetProtectData()[5];
    client.Tap("GameProtectSetting/Check5");
    Enter("DelayEdit5", "0");
    Enter("HPEdit5", "77");
    // Switches the row from a rate to a fixed amount. The same edit box now shows 30, the amount,
    // while the typed 77 stays in the row as its rate.
    client.Tap("DataType");
    EXPECT_EQ(FindWindow("HPEdit5")->GetTextM(), "30");
    EXPECT_EQ(std::tuple(row.kind, row.itemId, row.rate, row.useRate, row.interval),
              std::tuple(ProtectData::kMana, 5, 77, false, ProtectData::kMinInterval));

    client.Tap("GameSettingDlg/Close");
    RestartAndEnter();
    const GameProtectSettingData& saved = *Store().GetGameProtectSettingData();
    // The delay is saved as typed, 0, although the player's row above was raised to the smallest
    // interval.
    EXPECT_EQ(std::tuple(saved.m_HPRateData[5], saved.m_DelayTime[5]), std::tuple(77, 0));
    EXPECT_EQ(Player().GetProtectData()[5].kind, ProtectData::kMana);
}

TEST_F(SettingsWindows, TheLootFilterDecidesWhatIsPickedUp)
{
    // True means that the item would be picked up, despite the name of the function. The item is
    // made for this question and freed when the pointer goes.
    const auto wanted = [](uint32_t itemId) {
        const RDSmartPtr<SenceItem> item = new SenceItem(1, itemId, {});
        return GameSence::GetInstance()->FilterUnAutoPickupItem(*item);
    };
    OpenPage(GameSettingDlg::kItems);
    const std::pair<const char*, uint32_t> cases[] = {
        {"CheckGold", 65531}, {"CheckConsume", 1}, {"CheckMaterial", 401}, {"CheckWarrior", 101}, {"CheckAuto", 1},
    };
    // Each box starts ticked. The first tap turns its item away and the second takes it back, so
    // one case leaves nothing behind for the next.
    for (const auto& [check, itemId] : cases) {
        SCOPED_TRACE(check);
        client.Tap(check);
        EXPECT_FALSE(wanted(itemId));
        client.Tap(check);
        EXPECT_TRUE(wanted(itemId));
    }
    // The level turns away item 101 but not item 1, so it does not hold for each kind of item.
    Enter("EditLevel", "50");
    EXPECT_FALSE(wanted(101));
    EXPECT_TRUE(wanted(1));

    auto& page = Control<GameItemSetting>("GameItemSetting");
    // A reference into the page's own list: a copy would be changed here without SaveSetting
    // seeing it.
    DefaultItemData& first = page.OnInitList().front();
    first.highLevel = first.showName = 1;
    first.pickUp = 0;
    page.SaveSetting();
    // The middle figure is the pick-up, the only one of the three set to 0. Saving also has to
    // fill the map that the items on the ground share.
    EXPECT_EQ(Store().GetGameItemSettingData()->m_CheckInfo.front(), "1|0|1");
    EXPECT_TRUE(SenceItem::m_HighLevelItemMap[first.itemId]);
}

TEST_F(SettingsWindows, TheChosenFunctionKeyTogglesTheAutomaticBattle)
{
    // Index 0 stands for F1 and 7 for another key. The choice is read at the key press, so no page
    // needs to be open.
    Store().GetGameBattleSettingData()->m_SelectIndex = 7;
    client.Press(Engine::Key::F1);
    EXPECT_FALSE(Player().GetAutoAttac());
    Store().GetGameBattleSettingData()->m_SelectIndex = 0;
    client.Press(Engine::Key::F1);
    EXPECT_TRUE(Player().GetAutoAttac());
}

TEST_F(SettingsWindows, PreparedLinesTakeTurnsAndAStrangerGetsOneReply)
{
    // A wait of 5 is below the least allowed, and the page shows 15 instead.
    Store().GetGameAutoChatSetting()->m_ChatElapse = 5;
    OpenPage(GameSettingDlg::kChat);
    EXPECT_EQ(FindWindow("EditChatWait")->GetTextM(), "15");
    Enter("EditChatWord1", "One");
    Enter("EditChatWord2", "Two");
    Enter("EditChatWord3", "!Three");
    Enter("EditReplyWord", "Busy");
    // The second line is typed but not ticked, so it gets no turn. The automatic chat is switched
    // on last, when lines and ticks are complete.
    for (const char* check : {"CheckChatWord1", "CheckChatWord3", "CheckReply", "CheckNoStrangerChat", "CheckAutoChat"})
        client.Tap(check);

    PracticeServer& server = client.Server();
    // The turn passes from the third line round to the first. The "!" typed before "Three" is not
    // sent.
    for (const char* line : {"Three", "One"}) {
        server.ClearReceived();
        // Eighteen seconds leave some room beyond the wait of 15.
        ASSERT_TRUE(client.WaitUntil([&] { return server.CountReceived<Proto::RelationChatReq>() > 0; }, 18'000));
        EXPECT_EQ(server.LastReceived<Proto::RelationChatReq>()->text.View(), line);
    }
    client.Tap("CheckAutoChat");
    client.Wait(15'000);

    auto whisper = MakeMessage<Proto::PrivateChatNtf>();
    whisper.channel = Proto::kChatPrivate;
    whisper.msg.senderName = "Ann";
    whisper.msg.text = "Psst";
    for (int i = 0; i < 2; ++i) {
        server.SendToAll(whisper);
        client.Wait(1500);
    }
    // Two whispers bring one reply. It goes out in the same message type, with the stranger's name
    // in the sender's field.
    ASSERT_EQ(server.CountReceived<Proto::PrivateChatNtf>(), 1);
    EXPECT_EQ(server.LastReceived<Proto::PrivateChatNtf>()->msg.senderName.View(), "Ann");
    EXPECT_EQ(server.LastReceived<Proto::PrivateChatNtf>()->msg.text.View(), "Busy");
    // Strangers' whispers are switched off, so the text must not reach the log, though it was
    // answered.
    for (const CChatRecord& record : CChatDataMgr::GetInstance()->GetChatLogRecords(kChannelPrivate))
        EXPECT_STRNE(record.text, "Psst");
}

}  // namespace
