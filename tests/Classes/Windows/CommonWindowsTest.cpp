// The registry, the boxes, the forms and the bridges, in the real client.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/Forms/GUICtrlFactory.h"
#include "Classes/LuaCom/GameBaseBridge.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/NamedWindows.h"
#include "Classes/Windows/Common/RowMenu.h"
#include "Classes/Windows/Hud/ProgressBar.h"
#include "Classes/Windows/Quest/ServerReqMessageBox.h"
#include "Classes/Windows/Social/RankWndMenu.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "Platform/Engine/Node.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/TipInfo.h"
#include "QVGUI/Core/WndHandle.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Support/ExpectedErrors.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

// Drives the shared windows through a client and the server it is connected to: a test opens a
// box, form or registered window, taps it or calls its handler, and reads back windows, Lua
// globals or the messages that reached the server. gtest builds a new fixture for each test, so
// each has its own client. Effects that need a frame or a reply are checked after a Step, Wait or
// WaitUntil.
class CommonWindows : public testing::Test {
protected:
    // The script runs before the controls are made, so that a control's handlers, OnInit among
    // them, find their functions defined. The result is that of CreateAllCtrls alone: false means
    // that the form was refused.
    bool BuildForm(const std::string& text, const std::string& param = {})
    {
        GUICtrlFactory builder;
        builder.SetParam(param);
        builder.ParseString(text);
        builder.RunScript();
        return builder.CreateAllCtrls();
    }

    // Waits for at least one message of the type and gives the latest. The wait is an EXPECT,
    // which does not end the test, so callers assert the pointer first. Nothing is taken off the
    // record: a later call for the same type returns at once.
    template <class Message>
    const Message* AwaitSent()
    {
        EXPECT_TRUE(client.WaitUntil([&] { return client.Server().CountReceived<Message>() > 0; }));
        return client.Server().LastReceived<Message>();
    }

    TestClient client;
};

// Stays alive for a while after it is closed, which the registry tests need: they act in the
// interval when a window is closing but not yet deleted.
struct FadingPanel : GameWnd {
    explicit FadingPanel(const std::string& name) : GameWnd(name) { SetMagicUI(1); }
};

TEST_F(CommonWindows, TheRegistryTakesAClosingMainWindowBackAndForgetsADeletedOne)
{
    const auto make = [](const std::string& name) -> RDWnd2DBaseCL* { return new FadingPanel(name); };
    const NamedWindow table[] = {{.name = "Package",
                                  .type = typeid(FadingPanel),
                                  .make = make,
                                  .openedEvent = LuaEvent::PackageOpened,
                                  .closesOnLeaving = true}};
    GUIFormManager registry(table);
    TestLua::RecordEvents();

    FadingPanel* first = registry.Show<FadingPanel>();
    registry.ShowWndByName("包裹");
    // Two shows of an open window raise one event. Taking the events also empties the record, so
    // the later count of one belongs to the reopening alone.
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::PackageOpened).size(), 1u);
    registry.CloseAllSenceGUI();
    EXPECT_EQ(registry.Get<FadingPanel>(), nullptr);
    // The first panel is still fading out here, so an equal pointer means that it was taken back
    // and not replaced by a new one.
    EXPECT_EQ(registry.Show<FadingPanel>(), first);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::PackageOpened).size(), 1u);

    // The deletion goes past the registry, which has to drop its pointer by itself; otherwise the
    // lookup would hand out a dead window.
    RDWndBaseCL::SafeDelete(first);
    EXPECT_EQ(registry.GetWndByName("包裹"), nullptr);
}

// This row sets neither openedEvent nor closesOnLeaving, and a Show after a Close makes a new
// panel. Two panels of one type then live side by side, and the end of the older must not clear
// the entry of the newer.
TEST_F(CommonWindows, TheDeathOfAReplacedWindowLeavesItsSuccessorRegistered)
{
    const auto make = [](const std::string& name) -> RDWnd2DBaseCL* { return new FadingPanel(name); };
    const NamedWindow table[] = {{"Package", typeid(FadingPanel), make}};
    GUIFormManager registry(table);

    FadingPanel* old = registry.Show<FadingPanel>();
    registry.Close<FadingPanel>();
    ASSERT_TRUE(old->IsLiveM()) << "still fading out";
    FadingPanel* successor = registry.Show<FadingPanel>();
    ASSERT_NE(successor, old);

    RDWndBaseCL::SafeDelete(old);
    EXPECT_EQ(registry.Get<FadingPanel>(), successor);
    client.Wait(1000);
    EXPECT_EQ(registry.Get<FadingPanel>(), successor);
}

TEST_F(CommonWindows, AScriptHandlerIsCalledWholeWithItsSender)
{
    // A handler's name is a dotted path of any length, and must not be cut.
    const std::string owner(300, 'W');
    TestLua::Run(owner + " = {}; function " + owner + ".OnUp(...) seen = {...} end");
    auto* window = new GameWnd("Handled");
    window->AttachNode();
    window->RegistScriptEvent(WndEvent::LButtonUp, owner + ".OnUp");

    // The -1 arrives in Lua as 4294967295, which is 2^32 - 1, because that value is passed on as
    // unsigned 32 bits; the -4 keeps its sign.
    window->RaiseEventM(WndEvent::LButtonUp, EventDataD(window, -1, 3, -4));
    EXPECT_EQ(TestLua::Eval("seen"), LuaList(window->GetGUIID(), 4294967295.0, 3, -4));
    EXPECT_EQ(TestLua::Eval("Temporary"), window->GetGUIID());
    window->CloseM();
}

TEST_F(CommonWindows, ARowMenuClosesWhenMadeAgainAndWithItsHolder)
{
    // Handles, not pointers, because both menus are deleted during the test and a handle can still
    // be asked. They stand outside the block so that they outlive the holder.
    WndHandle<RankWndMenu> first, second;
    {
        RowMenu<RankWndMenu> menu;
        first = WndHandle<RankWndMenu>(menu.Create("RankWndMenu"));
        first.GetLive()->ShowPopupMenu(true);
        second = WndHandle<RankWndMenu>(menu.Create("RankWndMenu"));
        EXPECT_EQ(first.GetLive(), nullptr) << "the menu made before";
        EXPECT_EQ(RDGetUIManager()->GetPopupMenu(), nullptr) << "the shown menu, taken off the desktop";
        ASSERT_NE(second.GetLive(), nullptr);
        EXPECT_EQ(menu.Get(), second.Get());
    }
    EXPECT_EQ(second.GetLive(), nullptr) << "the menu, with its holder";
}

TEST_F(CommonWindows, ABoxAnswersOnceAndRemembersItsCheck)
{
    int confirmed = 0, cancelled = 0;
    // Each button ends one box: OK raises confirmed to 1, Close raises cancelled to 1. A box that
    // answered twice, or ran both actions, would leave a 2.
    for (const char* button : {"MessageBox_OK", "MessageBox_Close"}) {
        MessageBoxCL::Ask(
            "Sure?", [&] { ++confirmed; }, [&] { ++cancelled; });
        client.Tap(button);
        EXPECT_EQ(MessageBoxCL::Find("MessageBox"), nullptr);
    }
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);

    constexpr int kTypeWithoutAction = 3;
    MessageBoxCL::Show("Again?", kTypeWithoutAction);
    client.Tap("GUICheck");
    client.Tap("MessageBox_OK");
    EXPECT_FALSE(MessageBoxCL::GetNeedShow(kTypeWithoutAction));
}

TEST_F(CommonWindows, ABoxThatOnlyTellsOffersOnlyOkAndOneThatAsksIsAQuestion)
{
    const auto shows = [](const char* path) { return IsShown(FindWindow(path)); };
    Tools::ShowDefaultMessageBox("Payment received.");
    EXPECT_TRUE(shows("MessageBox/MessageBox_OK"));
    EXPECT_FALSE(shows("MessageBox/MessageBox_Cancle")) << "a Cancel on a notice";
    EXPECT_EQ(FindWindow("MessageBox/Title")->GetTextM(), "Notice");
    client.Tap("MessageBox_OK");

    MessageBoxCL::Ask("Join the team?", [] {});
    EXPECT_TRUE(shows("MessageBox/MessageBox_Cancle"));
    EXPECT_EQ(FindWindow("MessageBox/Title")->GetTextM(), "Question");
    client.Tap("MessageBox_Cancle");

    // The server's box: a statement with one button, a question with two.
    for (const auto& [buttons, title] : {std::pair{1, "Notice"}, {2, "Question"}}) {
        SCOPED_TRACE(buttons);
        auto* box = new ServerReqMessageBox("SeverReqMessageBox");
        box->AttachNode();
        // Round brackets pick the constructor that repeats a value: 1 gives one OK button, 2 gives
        // two. The title follows from that count.
        box->SetButtonData(std::vector<MessageBoxButton>(buttons, {"OK"}));
        EXPECT_EQ(box->Child("Title")->GetTextM(), title);
        box->CloseM();
        client.Step();
    }
}

TEST_F(CommonWindows, BoxesSendTheirRequests)
{
    client.EnterWorld();
    MessageBoxCL::Show("Without an item", MessageBoxCL::kDestroyItem)->DOOK();
    auto drop = MakeMessage<Proto::ItemDrop>();
    drop.itemGuid = 77;
    MessageBoxCL::AskToSend("Drop?", drop)->DOOK();
    ASSERT_TRUE(AwaitSent<Proto::ItemDrop>());
    EXPECT_EQ(client.Server().CountReceived<Proto::ItemDrop>(), 1);
    EXPECT_EQ(AwaitSent<Proto::ItemDrop>()->itemGuid, 77u);

    InputBoxCL* prompt = InputBoxCL::Show(InputBoxCL::kServerDialog, "Say");
    prompt->SetServerInputBoxID(9);
    client.Tap("ConfirmBtn");
    client.Tap("MessageBox_OK");  // an empty answer is refused
    // A limit of 0 stands for no limit of the prompt's own; of the 300 letters put in, the reply
    // then carries 256.
    prompt->SetTextMaxCharNum(0);
    prompt->SetInputBoxText(std::string(300, 'a'));
    client.Tap("ConfirmBtn");
    const auto* answer = AwaitSent<Proto::InputDlgAck>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->inputBoxId, 9u);
    EXPECT_EQ(answer->textLength, 256u);
}

TEST_F(CommonWindows, OnlyTheFamilyCreationPromptCannotBeCancelled)
{
    for (const InputBoxCL::Type type : {InputBoxCL::kFamilyCreate, InputBoxCL::kAddFriend}) {
        SCOPED_TRACE(type);
        InputBoxCL* prompt = InputBoxCL::Show(type, "Name?");
        client.Tap("InputBox/CancelBtn");
        client.Step();
        const bool stays = type == InputBoxCL::kFamilyCreate;
        ASSERT_EQ(IsShown(FindWindow("InputBox")), stays);
        if (!stays)
            continue;
        client.Tap("InputBox/CloseBtn");
        client.Tap("InputBox/ConfirmBtn");  // an empty name is refused
        client.Tap("MessageBox_OK");
        EXPECT_TRUE(IsShown(FindWindow("InputBox")));
        prompt->CloseM();
        client.Step();
    }
}

TEST_F(CommonWindows, BoxesLeaveTheGameOrEnterItAgain)
{
    const GameStatus& status = *GameStatus::GetInstance();
    const uint64_t guid = client.EnterWorld();
    // The first entry's messages are dropped, so the count of one below can only come from the
    // entry that the box starts.
    client.Server().ClearReceived();
    GameSettingParse::GetInstance()->GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
    MessageBoxCL::Show("Log in again", MessageBoxCL::kRelogin);
    client.Tap("MessageBox_OK");
    ASSERT_TRUE(
        client.WaitUntil([&] { return client.Server().CountReceived<Proto::EnterGSReqEx>() == 1 && status.m_inGame; }));
    EXPECT_EQ(GameSence::GetInstance()->GetPlayerSelfID(), guid);
    client.Wait(500);

    MessageBoxCL::Show("Kicked", MessageBoxCL::kKicked);
    client.Tap("MessageBox_OK");
    client.Wait(500);
    EXPECT_TRUE(status.m_quitting && !status.m_inGame);
    EXPECT_TRUE(IsShown(FindWindow("ServerSelect")));
    EXPECT_FALSE(IsShown(FindWindow("GameMainInterface")));
}

TEST_F(CommonWindows, TheReconnectBoxRetriesOrGivesUp)
{
    client.EnterWorld();
    // The handler is called directly and the status is read before any frame has passed, so the
    // retry has to start within the click itself.
    MessageBoxCL::Show("Lost", MessageBoxCL::kReconnect, MessageBoxCL::kOkCancel)->OK_OnLButtonUp();
    EXPECT_EQ(CNetMgr::GetInstance()->GetNetStatus(), CNetMgr::kNetRetesting);
    ASSERT_TRUE(AwaitSent<Proto::ReLoginReq>());
    client.Wait(500);

    MessageBoxCL::Show("Lost", MessageBoxCL::kReconnect, MessageBoxCL::kOkCancel);
    client.Tap("MessageBox_Cancle");
    client.Wait(500);
    EXPECT_FALSE(GameStatus::GetInstance()->m_inGame);
    EXPECT_TRUE(IsShown(FindWindow("ServerSelect")));
}

TEST_F(CommonWindows, ThePaymentBoxOffersATopUpAndCannotBeSilenced)
{
    MessageBoxCL* box = MessageBoxCL::Show("Too poor", MessageBoxCL::kPayment, MessageBoxCL::kOkCancel);
    client.Wait(200);
    EXPECT_TRUE(FindText(Text(127)));
    EXPECT_FALSE(box->Child("GUICheck")->GetVisibleM());
    client.Tap("MessageBox_OK");
    EXPECT_EQ(MessageBoxCL::Find("MessageBox"), nullptr);
    EXPECT_TRUE(MessageBoxCL::GetNeedShow(MessageBoxCL::kPayment));
}

TEST_F(CommonWindows, AFormTiedToACharacterClosesNineCellsAway)
{
    constexpr int kMerchant = 2;
    client.EnterWorld();
    GameSence& scene = *GameSence::GetInstance();
    ASSERT_TRUE(client.WaitUntil([&] { return scene.GetNPCByTemplateID(kMerchant) != nullptr; }));
    const auto merchant = scene.GetNPCByTemplateID(kMerchant)->GetCurPosition();
    // Puts the hero at 2 less in x than the merchant and the given cells more in y, so between 8
    // and 9 only y differs. The position is asserted because the window checks mean nothing after
    // a failed move.
    const auto standOff = [&](int cells) {
        const std::string place[] = {"Hero", scene.GetMapKeyName(), std::to_string(merchant.x - 2),
                                     std::to_string(merchant.y + cells)};
        client.Server().RunCommand("place", place);
        client.Wait(300);
        ASSERT_EQ(scene.GetSelfRole()->GetCurPosition().y, merchant.y + cells);
    };

    standOff(8);
    BuildForm(R"(<form><dialog id="Shop" npc="merchant" w="90" h="90"/><dialog id="Stray" npc="nobody"/></form>)");
    client.Wait(200);
    EXPECT_TRUE(FindWindow("Shop"));
    EXPECT_FALSE(FindWindow("Stray"));
    standOff(9);
    EXPECT_FALSE(FindWindow("Shop"));
}

TEST_F(CommonWindows, TheProgressBarFillsAndStaysFull)
{
    ProgressBar* bar = ShowWnd<ProgressBar>();
    // Of 4000 ms, 2000 make 50 %, give or take 3 points or 120 ms. stoi stops at the percent sign.
    // The further 3000 ms overrun the end by 1000, and the text must stay at 100%.
    bar->StartProgess(4000);
    client.Wait(2000);
    EXPECT_NEAR(std::stoi(bar->Child("Edit")->GetTextM()), 50, 3);
    client.Wait(3000);
    EXPECT_EQ(bar->Child("Edit")->GetTextM(), "100%");
}

TEST_F(CommonWindows, AFormBuildsItsTreeAndHandsItsHandlersExactTexts)
{
    // Holds what could break a text out of a Lua literal or split it wrongly: the separator #, a
    // quote with a bracket, a comment mark, a carriage return and a backslash at the very end.
    // Init must receive it unchanged.
    const std::string param = "a#b\\#c\\d# level = 3#\");x=1--\r\\";
    // Go stands before its parent Shop, so the build cannot simply follow the order of the text.
    // The script defines Sys_PushBackItemWindow to catch the cell's handler name.
    ASSERT_TRUE(BuildForm(R"(<form>
        <script>function Init(_, text) given = text end function Tapped(wnd) tapped = wnd end
            function Sys_PushBackItemWindow(_, name) taker = name end</script>
        <button id="Go" parent="Shop" image="1801001000" x="20" y="60" OnLButtonUp="Tapped" price="5"/>
        <dialog id="Shop" w="400" h="200" fitsize="1" center="1" savepos="1" close="1" OnInit="Init">
            <itemctrl id="Cell" x="300" OnItemMoveIn="a&quot;\"/>
        </dialog></form>)",
                          param));
    EXPECT_EQ(client.Eval("FormParam[2] .. FormParam[3] .. FormParam.level"), CLuaValue("b#cd 3"));
    EXPECT_EQ(client.Eval("taker"), CLuaValue("a\"\\"));
    // On a desktop of 1280 by 720 the centred corner is (1280 - 400) / 2 = 440 and (720 - 200) / 2
    // = 260.
    EXPECT_EQ(FindWindow("Shop")->GetPosM(), (RDPoint{440, 260}));
    EXPECT_EQ(FindWindow("Shop/Go")->GetWndProperty("price"), "5");
    client.Tap("Shop/Go");
    EXPECT_EQ(client.Eval("tapped").GetInt(), FindWindow("Go")->GetGUIID());
    EXPECT_EQ(client.Eval("given"), CLuaValue(param));

    // The id is taken before the second form is built. Had that form made another Go, this handle
    // would still read its old text, so Again shows that the existing button was updated.
    const int button = FindWindow("Go")->GetGUIID();
    BuildForm(R"(<form default_parent="Shop"><button id="Go" text="Again"/></form>)");
    EXPECT_EQ(RDWndBaseCL::GetWndHandle(button)->GetTextM(), "Again");
}

TEST_F(CommonWindows, ADialogCentresItsGbkTitleWhenItsBytesAlsoFormUtf8)
{
    ASSERT_TRUE(BuildForm(R"(<form><dialog id="Shop" w="400" h="200"/></form>)"));
    RDWnd2DBaseCL* dialog = FindWindow("Shop");
    ASSERT_TRUE(dialog);
    const auto titleX = [&](const std::string& title) {
        dialog->SetTextM(title);
        client.Wait(100);
        const Engine::Node* label = dialog->GetNode()->GetChildByTag(120);
        return label ? label->GetPosition().x : -1.0f;
    };
    // Four letters are as wide as two Chinese characters; GBK "拾取" is CA B0 C8 A1, which is also UTF-8.
    const float letters = titleX("abcd");
    EXPECT_LT(letters, 200.0f);
    // Centring needs the width of the text. Read as UTF-8, the four bytes would be two other
    // characters, and the title could land elsewhere than the four letters do.
    EXPECT_EQ(titleX(Gbk("拾取")), letters);
}

TEST_F(CommonWindows, OnlyAFormsOwnEntryRefusesIt)
{
    EXPECT_FALSE(BuildForm(R"(<form><script_entry>return false</script_entry><wnd id="A"/></form>)"));
    EXPECT_FALSE(BuildForm(R"(<form><wnd id="A" parent="Nowhere"/></form>)"));
    EXPECT_FALSE(BuildForm(R"(<other><wnd id="A"/></other>)"));
    // An entry that raises an error does not refuse the form. The guard has to be alive while the
    // error is raised, or it would count against the test.
    const ExpectedErrors errors;
    EXPECT_TRUE(BuildForm(R"(<form><script_entry>error()</script_entry><wnd id="A"/></form>)"));
}

TEST_F(CommonWindows, WidgetsAnswerTapsAndAListScrolls)
{
    client.Eval(R"(
        local wnd = Widgets.Window { "Shop", w = 400, h = 400 }
        wnd:List { "List", y = 80, h = 200, row = function() end, onSelect = function(item) chosen = item end }
            :SetRows { "a", "b", "c", "d", "e", "f", "g", "h" })");
    client.Wait(200);
    client.Tap("Row2");
    EXPECT_EQ(client.Eval("chosen"), CLuaValue("b"));

    const Engine::Vec2 start = CenterOf(*FindWindow("Row3"));
    // Sends one pointer message and steps, so that each is handled before the next comes. The
    // screen's y grows downwards, so a rise is subtracted.
    const auto post = [&](WndMessage id, int rise, int step) {
        WndMsg msg;
        msg.id = id;
        msg.wparam = step;
        msg.point = {start.x, start.y - rise};
        RDPostMessageGUI(msg);
        client.Step();
    };
    post(WndMessage::LButtonDown, 0, 0);
    // Ten moves of 10 add up to a rise of 100. The row has to follow by more than 40, which leaves
    // room for a list that does not follow one to one.
    for (int rise = 10; rise <= 100; rise += 10)
        post(WndMessage::MouseMove, rise, 10);
    post(WndMessage::LButtonUp, 100, 0);
    client.Wait(200);
    EXPECT_LT(CenterOf(*FindWindow("Row3")).y, start.y - 40);
    // The press began on Row3, whose item is c. Still reading b shows that a drag is not taken for
    // a tap.
    EXPECT_EQ(client.Eval("chosen"), CLuaValue("b"));

    client.Tap("Shop/Close");
    EXPECT_FALSE(IsShown(FindWindow("Shop")));
}

TEST_F(CommonWindows, TipPartsAreReadFromJson)
{
    std::vector<TipInfo> parts;
    GameGUIDataBridge::GetInstance()->ParseTipString(
        R"([{"type":"img","color":1}, 5, {"type":"text","width":1.5,"color":"#102030","info":"Hi"}])", parts);
    // Of three elements one is left: the picture and the bare number 5 are skipped, and neither
    // stops the text after them from being read.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].text, "Hi");
    EXPECT_EQ(parts[0].color, RDColor(0xFF102030));
    // 1.5 is not accepted as a width; the field stays empty while the rest of the part is kept.
    EXPECT_FALSE(parts[0].width);
}

TEST_F(CommonWindows, DisplayQuestionsFallBackWhereTheScriptsAreSilent)
{
    GameBaseBridge& bridge = *GameBaseBridge::GetInstance();
    // The script answers 7 for level 1 and 0 otherwise. A 0 counts as no answer, so level 9 gets
    // the client's own colour.
    client.Eval("function GetMonsterNameColorByLevel(level) return level == 1 and 7 or 0 end");
    EXPECT_EQ(bridge.GetMonsterNameColorByLevel(1, {}), 7u);
    EXPECT_EQ(bridge.GetMonsterNameColorByLevel(9, {}), 0xFF0008C5u);

    std::array<uint32_t, 4> images{};
    // Three numbers and two numbers both fall short of the four images, and such a list is set
    // aside whole: the result is 0, 1, 2, 3 and not a mixture.
    for (const char* option : {"1,2,3", "4,5"}) {
        LuaAux::SetLuaGlobal("NpcQuestHeadImage", option);
        bridge.NpcQuestHeadImage(images);
        EXPECT_EQ(images, (std::array<uint32_t, 4>{0, 1, 2, 3}));
    }
}

}  // namespace

TEST_F(CommonWindows, BoxesAndLabelsShowTheirTextAsItIsWhateverItsBytesLookLike)
{
    // "Bo" + C3 A9: two letters and a Chinese character in GBK, and also "Boé" in UTF-8, whose é is A8 A6 in GBK.
    const std::string gbk = "Bo\xC3\xA9";
    client.EnterWorld();
    NetDataDB login;
    NetDataGS game;
    // Each row has one way for a text to arrive and the control that has to show it. Messages from
    // the server carry GBK, so C3 A9 stays as it is. Lua's \195\169 are the same two bytes in
    // decimal, but a script's text is UTF-8 and is converted: é becomes A8 A6.
    const struct {
        std::string_view path;
        std::function<void()> send;
        std::string_view control;
        std::string shown;  // the control's GBK, which it draws
    } cases[] = {
        {"a refused creation's reason",
         [&] {
             auto answer = MakeMessage<Proto::CreateRoleAck>();
             answer.result = 1;
             answer.errMsg = gbk;
             login.OnRecv_CreateRoleAck(answer);
         },
         "MessageBox/MessageText", gbk},
        {"a script's box", [&] { client.Eval(R"(UI:Lua_MessageBox("MessageBox", 0, 0, "Bo\195\169"))"); },
         "MessageBox/MessageText", "Bo\xA8\xA6"},
        {"the server's question",
         [&] {
             auto request = MakeMessage<Proto::InputDlgReq>();
             request.inputBoxId = 3;
             request.maxChars = 20;
             request.text.Assign(request.textLength, gbk);
             game.OnRecv_InputDlgReq(request);
         },
         "InputBox/TitleEdit", gbk},
        {"a progress bar's caption",
         [&] {
             auto notice = MakeMessage<Proto::ProgressStartNtf>();
             notice.roleId = GameSence::GetInstance()->GetPlayerSelf()->GetID();
             notice.text = gbk;
             notice.duration = 1000;
             game.OnRecv_ProgressStartNtf(notice);
         },
         "ProgressBar/ProgressText", gbk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        c.send();
        client.Wait(100);
        const RDWnd2DBaseCL* control = FindWindow(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetTextM(), c.shown);
        // The first two rows use the same box name, so an old box left open could be found in
        // place of the new one.
        if (auto* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName))
            box->CloseM();
        if (RDWnd2DBaseCL* prompt = FindWindow("InputBox"))
            prompt->CloseM();
    }
}
