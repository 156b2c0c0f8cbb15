// The account windows and the recharge window, in the real client, against the practice server's payment gate. The
// scenarios walk their plain roads.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/PaymentWnd.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;

// Reads a control's text as UTF-8 for comparison with literals. A control that isn't found gives
// the same empty string as a control without text, so a caller that needs to know which it is has
// to look the window up itself.
std::string ShownText(std::string_view path)
{
    const RDWnd2DBaseCL* control = FindWindow(path);
    return control ? StringHelper::convertGBKToUTF8(control->GetTextM(), true) : std::string();
}

// Taps the field first, as a player would, then puts the whole text in at once instead of typing
// it key by key. The two steps after it let the client run before the next action.
void Fill(TestClient& client, std::string_view path, std::string_view text)
{
    client.Tap(path);
    SetControlUtf8(FindWindow(path), text);
    client.Step(2);
}

}  // namespace

TEST(AccountWindows, AQuickAccountTriesAnotherProposalWhenItsNameIsTakenAndKeepsItsPictureToItsOwner)
{
    TestClient client;
    QuickRegWnd* window = ShowWnd<QuickRegWnd>();
    ASSERT_TRUE(window);

    client.Step(2);
    const std::string proposed = ShownText("QuickRegWnd/RegisterWnd/Account");
    // Taking the name on the server before the tap is what makes the first proposal fail. The
    // window must then register under a different name without any further input.
    client.Server().GetAccounts().Add(proposed, "taken123");
    client.Tap("QuickRegWnd/RegisterWnd/Login");
    ASSERT_TRUE(client.WaitUntil([] { return IsShown(FindWindow("QuickRegWnd/SuccessRegister")); }));
    const std::string registered = ShownText("QuickRegWnd/SuccessRegister/Account");
    EXPECT_NE(registered, proposed);
    EXPECT_TRUE(client.Server().GetAccounts().Find(registered));

    const fs::path picture = client.DataPath() + QuickRegWnd::kPictureFile.Name();
    // The file can exist before its bytes are written, so the wait also asks for a size above
    // zero.
    ASSERT_TRUE(client.WaitUntil([&] { return fs::exists(picture) && fs::file_size(picture) > 0; }));
    // The mask keeps only the owner, group and other bits. Equality then means mode 0600: the
    // owner reads and writes, and group and others get nothing.
    EXPECT_EQ(fs::status(picture).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // The card says where the picture is.
    ASSERT_TRUE(client.WaitUntil([] { return !ShownText("QuickRegWnd/SuccessRegister/PictureKept").empty(); }));
    EXPECT_EQ(ShownText("QuickRegWnd/SuccessRegister/PictureKept"), "A picture of it is kept as\n" + picture.string());

    // The minute since the epoch of the proposals, and three random digits.
    EXPECT_TRUE(
        std::regex_match(window->GetRandAccount(1522200000 + 60 * 123456 + 59), std::regex("qv123456[0-9]{3}")));
    // The minute is kept to six digits: 1123456 minutes after the base wraps round to 123456. In
    // the check above, the extra 59 seconds don't raise the minute.
    EXPECT_EQ(window->GetRandAccount(1522200000 + 60 * (123456 + 1000000)).substr(0, 8), "qv123456");
    // The password is random, so several draws are checked. The letter ranges leave out l and o.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(std::regex_match(QuickRegWnd::GetRandPassword(), std::regex("[0-9]{4}[a-km-np-z]{2}")));
}

TEST(AccountWindows, APhoneLoginWithoutServersStartsNoGateTest)
{
    TestClient client;
    // The list is emptied before InitServerList runs, so the login handle is set up again from a
    // list with no servers.
    GameSettingParse::GetInstance()->GetServerList()->m_ServerInfo.clear();
    AutoLoginHandle::GetInstance()->InitServerList();
    ASSERT_TRUE(ShowWnd<PhoneLoginWnd>());
    client.Step(2);
    Fill(client, "PhoneLoginWnd/Phone", "13900003333");
    client.Server().GetAccounts().Add("13900003333", "phone123").SetPhone("13900003333");
    client.Tap("PhoneLoginWnd/SendCode");
    auto& gate = client.Server().GetRules<Practice::PayGateRules>();
    // The code is read straight from the gate's rules on the server, so it must have been made
    // before the field can be filled.
    ASSERT_TRUE(client.WaitUntil([&] { return !gate.GetLastCode().empty(); }));
    Fill(client, "PhoneLoginWnd/VerifyCode", gate.GetLastCode());
    client.Tap("PhoneLoginWnd/Login");
    ASSERT_TRUE(client.WaitUntil([] { return GameStatus::GetInstance()->m_platformTag == "rozer"; }));
    // Gives a gate test time to start, since checking at once could pass too early.
    client.Wait(500);
    EXPECT_FALSE(CNetMgr::GetInstance()->NetTestting());
    EXPECT_EQ(GameStatus::GetInstance()->m_loginAccount, "13900003333");
    EXPECT_TRUE(GameStatus::GetInstance()->m_loginToken.starts_with("M^"));
    EXPECT_TRUE(GameStatus::GetInstance()->m_loginToken.ends_with("^" + GameStatus::GetInstance()->m_bundleId));
}

TEST(PaymentRules, ReadTheAmountsOfLabelsAndFreeFields)
{
    // The first label is split into two literals because a hex escape takes in every hex digit
    // that follows, so "30" would become part of it. Only digits after the two leading bytes
    // count, and anything else gives 0.
    const struct {
        std::string_view label;
        uint32_t amount;
    } labels[] = {{"\xa3\xa4"
                   "30",
                   30},
                  {"\xa3\xa4", 0},
                  {"3", 0},
                  {"", 0},
                  {"\xa3\xa4x", 0}};
    for (const auto& c : labels)
        EXPECT_EQ(PaymentWnd::LabelAmount(c.label), c.amount) << c.label;

    // 511 refuses what is no number or lies below 1, and 510 what lies above 99999999. The
    // twenty-digit text doesn't fit in an int64_t and so gets 511, not 510.
    const struct {
        std::string_view text;
        std::optional<int> refusal;
    } amounts[] = {
        {"0", 511},          {"-5", 511},
        {"abc", 511},        {"", 511},
        {"1", std::nullopt}, {"99999999", std::nullopt},
        {"100000000", 510},  {"99999999999999999999", 511},
    };
    for (const auto& c : amounts) {
        int64_t amount = 0;
        EXPECT_EQ(PaymentWnd::RefuseFreeAmount(c.text, amount), c.refusal) << c.text;
    }
}

TEST(PaymentRules, AChannelThatTakesCentsIn32BitsRefusesWhatTheyCannotHold)
{
    TestClient client;
    client.EnterWorld();
    PaymentWnd* window = ShowWnd<PaymentWnd>();
    ASSERT_TRUE(window);
    // One unit is 100 ingots. 21474837 units make 2147483700, just above the signed 32-bit limit
    // of 2147483647, while 21474836 would still fit.
    EXPECT_EQ(window->GetGoodsName(21474837), "2147483700ingots");
    GameStatus::GetInstance()->m_channelTag = "zorb";
    window->startPay("1", 21474837, 1);
    client.Step(2);
    EXPECT_TRUE(FindText("That amount is too large"));
    // GameStatus is a shared instance, so the tag is cleared again for whatever runs next.
    GameStatus::GetInstance()->m_channelTag.clear();
}
