// The windows before the world, in the real client. The scenarios walk their plain road.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Transport/CPacketParser.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Support/ExpectedErrors.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

namespace {

using testing::HasSubstr;
using testing::Not;

// Each test gets a fresh fixture, and so a client and practice server of its own. Windows and
// their controls are addressed by paths such as "LoginGUI/Confirm". The helpers build on each
// other: OpenForm leads from the title to the login form, and ReachRoles goes on from there to the
// role selection.
class LoginWindows : public testing::Test {
protected:
    explicit LoginWindows(TestClientOptions options = {}) : m_client(std::move(options)) {}

    static GameStatus& Status() { return *GameStatus::GetInstance(); }
    static AccountSetting& Account() { return *GameSettingParse::GetInstance()->GetAccountSetting(); }
    static bool Shows(std::string_view path) { return IsShown(FindWindow(path)); }
    // Lets the client run until the window is shown. Use it where a server's answer or an opening
    // window takes time; Shows looks at the present moment alone.
    bool Reaches(std::string_view path)
    {
        return m_client.WaitUntil([&] { return Shows(path); });
    }
    PracticeServer& Server() { return m_client.Server(); }

    // Needs the title screen. It returns void because ASSERT_TRUE leaves the function with a plain
    // return; a failure there ends this helper, not the test that called it.
    void OpenForm()
    {
        m_client.Tap("ServerSelect/AccountLogin");
        ASSERT_TRUE(Reaches("LoginGUI/Confirm"));
        m_client.Step(2);
    }

    // Needs the open form with the keys in its account field; Tab takes them on to the password.
    // The account has six characters, which the test of the log relies on.
    void TypeAccount()
    {
        m_client.Type("tester");
        m_client.Press(Engine::Key::Tab);
        m_client.Type("secret123");
    }

    // The role goes to the server before the login, so that the list the client receives already
    // has it and RoleButton0 appears.
    void ReachRoles()
    {
        Server().RunCommand("add_role", std::vector<std::string>{"tester", "Ann", "1", "2"});
        OpenForm();
        TypeAccount();
        m_client.Tap("LoginGUI/Confirm");
        ASSERT_TRUE(Reaches("SelectRole/RoleButton0"));
        m_client.Step(2);
    }

    // Members are destroyed in reverse order, so the listener goes first, then the client, then
    // the string that the listener writes to. Keep m_log above the other two.
    std::string m_log;
    TestClient m_client;
    Engine::LogListener m_logListener{[this](Engine::LogLevel, std::string_view line) { m_log += line; }};
};

class LoginWindowsWithGates : public LoginWindows {
protected:
    LoginWindowsWithGates() : LoginWindows({.practiceServers = 3}) {}
};

// Gates 0 and 2 answer after 900 and 500 ms, and gate 1 has no delay set, so its port must be the
// chosen one. The delays have to be in place before OpenForm, because the choice is already made
// when it returns.
TEST_F(LoginWindowsWithGates, LogsInThroughTheQuickestGate)
{
    m_client.Server(0).GetOptions().replyDelayMs = 900;
    m_client.Server(2).GetOptions().replyDelayMs = 500;
    OpenForm();
    EXPECT_EQ(CNetMgr::GetInstance()->GetPort(), m_client.Server(1).GetPort());
}

// The delay of one second keeps the first request unanswered while the second tap comes. Without
// it the role selection could already have replaced the form, and the tap would prove nothing.
TEST_F(LoginWindows, ASecondTapSendsNothingAndNoSecretIsLogged)
{
    OpenForm();
    TypeAccount();
    Server().GetOptions().replyDelayMs = 1000;
    m_client.Tap("LoginGUI/Confirm");
    m_client.Step(2);
    EXPECT_FALSE(FindWindow("LoginGUI/Confirm")->GetEnableM());
    m_client.Tap("LoginGUI/Confirm");
    ASSERT_TRUE(Reaches("SelectRole"));

    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 1);
    // The account name can be a phone number: the log has its length only.
    EXPECT_THAT(m_log, HasSubstr("*** (6)"));
    EXPECT_THAT(m_log, Not(HasSubstr("tester")));
    EXPECT_THAT(m_log, Not(HasSubstr("secret123")));
    // HasSubstr finds an empty string in every text, so this check also fails if the key has not
    // been set by now.
    EXPECT_THAT(m_log, Not(HasSubstr(Status().m_randomKey)));
}

// The 320 seconds pass on the role selection, after the login form has done its work. Fewer than
// 300 beats would mean that they stopped with the window, more that they have no end.
TEST_F(LoginWindows, TheHeartbeatOutlivesTheWindowAndRunsOut)
{
    ReachRoles();
    m_client.Wait(320'000);
    EXPECT_EQ(Server().CountReceived<Proto::HeartBeatReq>(), 300);
}

// ReachRoles logs in by hand once, which leaves a saved account behind. Nothing is typed or tapped
// after the restart, so the role button at the end can only come from that account.
TEST_F(LoginWindows, ASavedAccountLogsInAfterTheCountdown)
{
    ReachRoles();
    m_client.Restart();
    Status().m_autoLoginOffer = Status().m_autoLoginAllowed = true;
    ASSERT_TRUE(Reaches("LoginGUI/AutoLoginWnd"));
    m_client.Wait(3500);
    EXPECT_FALSE(Shows("LoginGUI/Confirm"));
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 1);
    EXPECT_TRUE(Reaches("SelectRole/RoleButton0"));
}

// Confirm is tapped once. The client itself makes the second try after the refusal, without asking
// the player.
TEST_F(LoginWindows, AnAccountThatIsInTheGameIsTakenOver)
{
    m_client.AddBot({.name = "Twin"});
    OpenForm();
    TypeAccount();
    m_client.Tap("LoginGUI/Confirm");
    EXPECT_TRUE(Reaches("SelectRole/RoleButton0"));
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 3);  // the bot's, the refused one, and the second try
}

// A platform login goes out as LoginReq3rd instead of LoginReq. The capital letter in the account
// would reveal a change of case on the way, and the short delay leaves time to see the waiting
// window before the answer.
TEST_F(LoginWindows, APlatformLoginSendsItsAccountAsGivenAndHidesItsToken)
{
    Server().GetOptions().replyDelayMs = 200;
    GetWnd<ServerSelect>()->Login("Tester", "secret123", "rozer");
    ASSERT_TRUE(Reaches("LoginGUI/AutoLoginWnd"));
    EXPECT_EQ(FindWindow("LoginGUI/Confirm"), nullptr);
    m_client.Wait(1000);

    ASSERT_EQ(Server().CountReceived<Proto::LoginReq3rd>(), 1);
    EXPECT_EQ(Server().LastReceived<Proto::LoginReq3rd>()->account.View(), "Tester");
    EXPECT_EQ(Server().LastReceived<Proto::LoginReq3rd>()->platformInfo.View(), "rozer");
    // The token is dropped from the status once it has been sent.
    EXPECT_EQ(Status().m_loginToken, "");
    // The label has to be in the log: without it, the missing token could just mean that the line
    // was never written.
    EXPECT_THAT(m_log, HasSubstr("user token = "));
    EXPECT_THAT(m_log, Not(HasSubstr("secret123")));
}

TEST_F(LoginWindows, APlatformLoginWithoutServersTestsNoGate)
{
    GameSettingParse::GetInstance()->GetServerList()->m_ServerInfo.clear();
    // The handle has to take up the emptied list before the login, or it would still work with the
    // servers it read earlier.
    AutoLoginHandle::GetInstance()->InitServerList();
    GetWnd<ServerSelect>()->Login("Tester", "token", "rozer");
    EXPECT_FALSE(CNetMgr::GetInstance()->NetTestting());
}

// Both passes wait 15 seconds in all, and the notice may appear only in the one with a token. That
// pass comes last, so its notice cannot linger on the screen and spoil the check for the empty
// token.
TEST_F(LoginWindows, OnlyAPhoneLoginWithATokenCanTimeOut)
{
    constexpr int kTextTimedOut = 102;
    Account().m_LastLoginAccoutType = AccountSetting::kPhoneLogin;
    Account().m_PhoneNum = "13800000000";
    // A payment gate that answers would refuse the token at once.
    Server().GetRules<Practice::PayGateRules>().SetMode(Practice::PayGateRules::Mode::Silent);
    for (const std::string token : {"", "token"}) {
        Account().m_PhoneLoginToken = token;
        Status().m_autoLoginOffer = true;
        m_client.Wait(1000);
        EXPECT_TRUE(FindText("13800000000"));
        m_client.Wait(14'000);
        EXPECT_EQ(FindText(Text(kTextTimedOut)).has_value(), !token.empty());
        EXPECT_TRUE(Shows("ServerSelect/AccountLogin"));
    }
}

// The Lua function that shows a notice is replaced by one that keeps its text in Told. A refusal
// is the number of the expected text, and 0 means accepted without a word. The rows stand at the
// limits: three and 25 characters are refused for an account, five for a password, while six pass.
TEST_F(LoginWindows, ChecksANewAccountAndItsPassword)
{
    m_client.Eval("function mobile_syschat_to_topwnd(text) Told = text end");
    const struct {
        bool (*check)(std::string_view);
        std::string text;
        int refusal;
    } cases[] = {
        {LoginGUI::CheckRegisterAccount, "", 143},
        {LoginGUI::CheckRegisterAccount, "abc", 142},
        {LoginGUI::CheckRegisterAccount, std::string(25, 'a'), 142},
        {LoginGUI::CheckRegisterAccount, "ab-cd", 141},
        {LoginGUI::CheckRegisterAccount, "A.9@_", 0},
        {LoginGUI::CheckRegisterPassword, "", 73},
        {LoginGUI::CheckRegisterPassword, "12345", 145},
        {LoginGUI::CheckRegisterPassword, "123456", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the text of the row before, which would otherwise count as a notice for an
        // accepted entry.
        m_client.Eval("Told = ''");
        EXPECT_EQ(c.check(c.text), c.refusal == 0);
        EXPECT_EQ(m_client.Eval("Told").GetString(), c.refusal ? Text(c.refusal) : "");
    }
}

// An address for finding the password is not enough: while m_RegisterUrl is empty, neither page
// opens. Once it is set, both open, each with its own address and title.
TEST_F(LoginWindows, TheRegistrationAddressDecidesWhetherAccountPagesOpen)
{
    GameServerList& servers = *GameSettingParse::GetInstance()->GetServerList();
    servers.m_FindPswdUrl = "https://example.org/find";
    LoginGUI::Register();
    LoginGUI::FindPassword();
    EXPECT_FALSE(GetWnd<WebViewWnd>());

    servers.m_RegisterUrl = "https://example.org/join";
    const struct {
        void (*open)();
        const char *address, *title;
    } pages[] = {{LoginGUI::Register, "example.org/join", "Register"},
                 {LoginGUI::FindPassword, "example.org/find", "Recover the password"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        page.open();
        m_client.Capture();
        EXPECT_TRUE(FindText(page.address));
        EXPECT_TRUE(FindText(page.title));
        page.open();  // a second tap closes the page
        m_client.Wait(300);
        EXPECT_FALSE(GetWnd<WebViewWnd>());
    }
}

// The screen is captured twice, with the login form and with the form made invisible. If the form
// adds nothing to the picture, all pixels agree. A difference means that part of it shows beside
// the window opened from it.
TEST_F(LoginWindows, TheAccountWindowsHideTheLoginFormBeneathThem)
{
    for (const char* button : {"QuickRegister", "PhoneRegister", "Register", "ChangePassWordBtn"}) {
        SCOPED_TRACE(button);
        OpenForm();
        m_client.Tap(std::string("LoginGUI/") + button);
        m_client.Wait(500);
        RDGetUIManager()->SetActiveWndM(nullptr);  // the caret of the field that has the keys blinks meanwhile
        const Engine::Image over = m_client.Capture();
        RDWnd2DBaseCL* login = FindWindow("LoginGUI");
        ASSERT_TRUE(login);
        login->SetVisibleM(false);
        const Engine::Image alone = m_client.Capture();
        EXPECT_TRUE(over.pixels == alone.pixels) << "the login form shows around the window that it opened";
        // Back to the title, for the next one.
        login->CloseM();
        GUIFormManager::GetInstance()->CloseAllSenceGUI();
        ShowWnd<ServerSelect>();
        m_client.Wait(500);
    }
}

// If Tab did not move the keys, the three words would run together in one field. Only the first
// field is tapped; the others are reached by Tab alone.
TEST_F(LoginWindows, TabMovesThroughTheFieldsOfTheNewAccountWindow)
{
    OpenForm();
    ShowWnd<RegisterAccountWnd>();
    ASSERT_TRUE(Reaches("RegisterAccountWnd/Account"));
    m_client.Tap("RegisterAccountWnd/Account");
    for (const char* typed : {"newbie", "secret1", "secret2"}) {
        m_client.Type(typed);
        m_client.Press(Engine::Key::Tab);
    }
    EXPECT_EQ(FindWindow("RegisterAccountWnd/Account")->GetTextM(), "newbie");
    EXPECT_EQ(FindWindow("RegisterAccountWnd/Password")->GetTextM(), "secret1");
    EXPECT_EQ(FindWindow("RegisterAccountWnd/Password2")->GetTextM(), "secret2");
}

// Each form is opened directly, its link is checked and tapped, and the first field of the other
// form must appear. Closing everything after each case keeps the form just reached from standing
// in for the one the next case opens.
TEST_F(LoginWindows, TheLinksBetweenTheTwoRegistrationFormsAreDrawnAsLinksAndLeadToTheOther)
{
    constexpr RDColor kLinkColor = 0xFF73CFFF;  // the content's colour of a link
    const struct {
        void (*show)();
        const char* link;
        const char* other;
    } cases[] = {
        {[] { ShowWnd<RegisterAccountWnd>(); }, "RegisterAccountWnd/PhoneRegister", "RegisterPhoneWnd/Phone"},
        {[] { ShowWnd<RegisterPhoneWnd>(); }, "RegisterPhoneWnd/Register", "RegisterAccountWnd/Account"},
    };
    OpenForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        c.show();
        ASSERT_TRUE(Reaches(c.link));
        const auto* link = dynamic_cast<RDWnd2DRichEditCL*>(FindWindow(c.link));
        ASSERT_TRUE(link);
        // Without this check a link with no text would pass, as the loop over its items would not
        // run at all.
        ASSERT_GT(link->GetTextItemCount(), 0);
        for (int item = 0; item < link->GetTextItemCount(); ++item)
            EXPECT_EQ(link->GetTextItemColor(item), kLinkColor) << link->GetTextItemByIdx(item);
        m_client.Tap(c.link);
        EXPECT_TRUE(Reaches(c.other));
        GUIFormManager::GetInstance()->CloseAllSenceGUI();
    }
}

// The opposite of the account windows: a notice must leave the form visible around it. The wrong
// password brings up the notice, and the same two captures, with and without the form, are
// compared at two points instead of over the whole picture.
TEST_F(LoginWindows, ANoticeStandsOverTheLoginFormWhichShowsAroundIt)
{
    constexpr int kTextWrongPassword = 360;
    OpenForm();
    m_client.Type("tester");
    m_client.Press(Engine::Key::Tab);
    m_client.Type("wrong");
    m_client.Tap("LoginGUI/Confirm");
    ASSERT_TRUE(Reaches("MessageBox/MessageBox_OK"));
    ASSERT_EQ(FindWindow("MessageBox/MessageText")->GetTextM(), Text(kTextWrongPassword));
    m_client.Step(2);
    const Engine::Image over = m_client.Capture();
    RDWnd2DBaseCL* login = FindWindow("LoginGUI");
    ASSERT_TRUE(login);
    login->SetVisibleM(false);
    const Engine::Image alone = m_client.Capture();
    // Points of the design screen: the middle of the box, and a button of the form below it.
    const auto at = [](const Engine::Image& image, int x, int y) {
        // Scales a point from 1280 by 720 to the size of the image. In an image of 2560 by 1440,
        // the point 640, 350 becomes column 1280 of row 700. The row is divided down to a whole
        // number before it is multiplied by the width; otherwise the index would land in the
        // middle of some other row.
        return image.pixels[static_cast<size_t>(y * image.height / 720) * image.width + x * image.width / 1280];
    };
    EXPECT_TRUE(at(over, 640, 350) == at(alone, 640, 350)) << "the form shows through the notice";
    EXPECT_FALSE(at(over, 434, 598) == at(alone, 434, 598)) << "the form is hidden around the notice";
}

// The four roles differ in their state. Those with state 0 are listed, and those with 4 and 3
// leave their places empty, so the table has entries 1 and 4 and nothing between them. The indexes
// must not close up.
TEST_F(LoginWindows, TheRoleTableHasHolesForUnlistedRoles)
{
    ReachRoles();
    auto list = MakeMessage<Proto::GetRoleListAck>();
    list.param1 = 4;
    for (const uint8_t state : {0, 4, 3, 0}) {
        Proto::ROLE_BRIEF_INFO& role = *list.roles.Append(list.roleCount);
        role.roleGuid = list.roleCount;
        role.roleName = "Ann";
        role.level = 7;
        role.job = 3;
        role.gender = 2;
        role.param2 = state;
    }
    // Silences the server's own answer, so that the lists sent below are the only ones the request
    // gets.
    Server().OnLink<Proto::GetRoleListReq>([](auto&, auto&) {});
    m_client.Eval("function Keep() Answer = LuaParam end; CL:GetSelectRoleList('test', 'Keep')");
    // A result other than 0 must not call the Lua function. The request is not repeated
    // afterwards, so the good answer that follows also shows that the refused one did not use up
    // the callback.
    list.result = 1;
    Server().SendToAll(list);
    m_client.Step(3);
    EXPECT_TRUE(m_client.Eval("Answer").IsNil());

    list.result = 0;
    Server().SendToAll(list);
    m_client.Step(3);
    CLuaValue expected;
    expected[1] = LuaList("Ann", 7, 3, 2, 0);
    expected[4] = LuaList("Ann", 7, 3, 2, 1);
    EXPECT_EQ(m_client.Eval("Answer[1]"), expected);
    // The map of names takes all four roles, including the two that the table leaves out.
    EXPECT_EQ(NetDataDB::m_RoleNameMap.size(), 4u);

    // A deletion that is confirmed twice is listed once.
    SelectRole& selection = *GetWnd<SelectRole>();
    selection.DeleteRole(1);
    // One of the two listed roles moves to the recoverable ones, which makes one and two. A second
    // entry for the same deletion would make three.
    selection.DeleteRole(1);
    EXPECT_EQ(selection.GetSelectRoleList().size(), 1u);
    EXPECT_EQ(selection.GetRecoverRoleList().size(), 2u);
}

// The server takes the request and stays silent. The tap and the Lua call both ask to enter, but
// one request may go out. No notice shows after 9.5 seconds and it is there after 10.5, so the
// limit lies between them.
TEST_F(LoginWindows, AnUnansweredEntryIsSentOnceAndLeadsBackToTheTitle)
{
    constexpr int kTextUnanswered = 106;
    ReachRoles();
    Server().OnLink<Proto::EnterGSReqEx>([](auto&, auto&) {});
    m_client.Tap("SelectRole/EnterGame");
    m_client.Eval("CL:EnterGame('Ann')");
    m_client.Wait(9500);
    EXPECT_FALSE(Shows("MessageBox"));
    m_client.Wait(1000);
    EXPECT_TRUE(FindText(Text(kTextUnanswered)));
    EXPECT_EQ(Server().CountReceived<Proto::EnterGSReqEx>(), 1);
    m_client.Tap("MessageBox/MessageBox_OK");
    EXPECT_TRUE(Reaches("ServerSelect/AccountLogin"));
    EXPECT_FALSE(Shows("SelectRole"));
}

// Tapping ButtonMale keeps the suggested name, while the later choice of ButtonFemale and
// RoleCreate2 brings a new one. The delayed reply leaves the window open for the second tap on
// Create, which must not send another request.
TEST_F(LoginWindows, ANewRoleIsAskedForOnceWithTheChosenJobAndGender)
{
    ReachRoles();
    m_client.Tap("SelectRole/RoleCreateButton1");
    ASSERT_TRUE(Reaches("CreateRole"));
    const std::string suggested = FindWindow("CreateRole/RoleName")->GetTextM();
    m_client.Tap("CreateRole/ButtonMale");
    EXPECT_EQ(FindWindow("CreateRole/RoleName")->GetTextM(), suggested);

    Server().GetOptions().replyDelayMs = 1000;
    for (const char* button : {"ButtonFemale", "RoleCreate2", "Create", "Create"})
        m_client.Tap(std::string("CreateRole/") + button);
    ASSERT_EQ(Server().CountReceived<Proto::CreateRoleReq>(), 1);
    const Proto::ROLE_BRIEF_INFO& role = Server().LastReceived<Proto::CreateRoleReq>()->role;
    // RoleCreate2 is sent as job 3: the number in the button's name is not the job.
    EXPECT_EQ(role.job, 3);
    EXPECT_EQ(role.gender, 2);
    EXPECT_NE(role.roleName.View(), suggested);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The first 50
// blocks are framed as packets and get past the parser to whatever reads their content; the last
// one goes out without a frame and breaks the stream itself.
TEST_F(LoginWindows, RandomBytesAtTheRoleSelectionDoNoHarm)
{
    ReachRoles();
    std::mt19937 random(1);
    std::string noise(300, '\0');
    for (int packet = 0; packet < 50; ++packet) {
        std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
        Server().SendBytesToAll(FramePacket(noise));
    }
    Server().SendBytesToAll(noise);
    m_client.Tap("MessageBox/MessageBox_OK");  // the connection is lost
    OpenForm();
    // No account is typed here, so the form must still have the one from the first login.
    m_client.Tap("LoginGUI/Confirm");
    EXPECT_TRUE(Reaches("SelectRole/RoleButton0"));
}

// Each pass taps one button more than the one before, and the restart at the head of the next pass
// ends the client on the screen reached. The first restart ends it at the role selection. No
// restart follows the fifth pass, which walks the whole road and so must end in the game.
TEST_F(LoginWindows, TheClientCanEndOnEveryScreen)
{
    const std::vector<std::string> road = {"LoginGUI/Confirm", "SelectRole/RoleCreateButton1", "CreateRole/Back",
                                           "SelectRole/EnterGame"};
    ReachRoles();
    for (size_t taps = 0; taps <= road.size(); ++taps) {
        m_client.Restart();
        for (const std::string& button : std::span(road).first(taps)) {
            m_client.Wait(500);
            m_client.Tap(button);
        }
    }
    EXPECT_TRUE(m_client.WaitUntil([] { return Status().m_inGame; }));
}

// The folder inside ArenaMode matters: an empty folder could be removed like a file, but one with
// content cannot. The restart lets the client find it and start in the arena mode.
TEST_F(LoginWindows, AModeThatCannotBeRecordedStaysAndSaysSo)
{
    // A folder in the place of the arena's flag file turns the arena on, but does not go as the file would.
    std::filesystem::create_directories(std::filesystem::path(m_client.DataPath()) / "ArenaMode" / "kept");
    m_client.Restart();
    ASSERT_TRUE(MOBAManager::IsOn());
    {
        // The error is expected for this tap alone, so the block ends right after it.
        const ExpectedErrors error("Cannot remove ArenaMode");
        m_client.Tap("ServerSelect/ArenaEntry");
    }
    ASSERT_TRUE(Reaches("MessageBox/MessageBox_OK"));
    EXPECT_EQ(FindWindow("MessageBox/MessageText")->GetTextM(), Text(10700));  // and no new start, which closes it
}

// There is no client here to load the name lists. The first reset drops what earlier tests may
// have loaded, and the second keeps the singletons made here from reaching later tests.
TEST(RandomRoleName, IsEmptyWithoutNameLists)
{
    ResetSingletons();
    EXPECT_EQ(CreateRole::GetRandName(CreateRole::kMale), "");
    ResetSingletons();
}

}  // namespace
