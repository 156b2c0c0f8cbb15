// The Java side's answers as the running client handles them on the main thread.
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gmock/gmock.h>

namespace {

// Starts a client for each test and waits for the server selection window, which the tests use
// through GetWnd without checking for null.
class ChannelAnswers : public testing::Test {
protected:
    ChannelAnswers()
    {
        EXPECT_TRUE(m_client.WaitUntil([] { return GetWnd<ServerSelect>() != nullptr; }));
    }

    bool ShowsText(int number)
    {
        // Lets two steps pass before searching, so that a text raised by the answer just given can
        // reach the screen.
        m_client.Step(2);
        return FindText(Text(number)).has_value();
    }

    static PlatformSDK& Sdk() { return *PlatformSDK::GetInstance(); }

    TestClient m_client;
};

}  // namespace

TEST_F(ChannelAnswers, AWeChatSignInAnsweredAfterItsWindowClosedDoesNothing)
{
    constexpr int kTextCancelled = 100;
    GetWnd<ServerSelect>()->WXAuthLogin();
    CloseWnd<ServerSelect>();
    // The same answer comes twice: here with the window closed, where no text may appear, and
    // below with it open, where the text must appear and the held account must go.
    Sdk().onWechatAuthResponse(1, "");
    EXPECT_FALSE(ShowsText(kTextCancelled));

    ShowWnd<ServerSelect>();
    GetWnd<ServerSelect>()->WXAuthLogin();
    GameStatus::GetInstance()->m_loginAccount = "held";
    Sdk().onWechatAuthResponse(1, "");
    EXPECT_TRUE(ShowsText(kTextCancelled));
    EXPECT_EQ(GameStatus::GetInstance()->m_loginAccount, "");
}

TEST_F(ChannelAnswers, OnlyAnAliPayThatIsStillPendingIsTold)
{
    constexpr int kTextAliPayPending = 66;
    constexpr int kPending = 4000;
    // ShowsText finds the text wherever it stands on the screen, so the cases that must stay
    // silent come before the one that shows it: no payment begun, a WeChat payment, and an AliPay
    // answer with another status.
    Sdk().onPayResult(kPending, "receipt");
    EXPECT_FALSE(ShowsText(kTextAliPayPending));
    Sdk().pay(PlatformSDK::kWeChatPay, "order");
    Sdk().onPayResult(kPending, "receipt");
    EXPECT_FALSE(ShowsText(kTextAliPayPending));
    Sdk().pay(PlatformSDK::kAliPay, "order");
    Sdk().onPayResult(9000, "receipt");
    EXPECT_FALSE(ShowsText(kTextAliPayPending));
    Sdk().onPayResult(kPending, "receipt");
    EXPECT_TRUE(ShowsText(kTextAliPayPending));
}

TEST_F(ChannelAnswers, TheStoresReceiptStaysOutOfTheLog)
{
    std::string log;
    const Engine::LogListener listener{[&](Engine::LogLevel, std::string_view line) { log += line; }};
    Sdk().onPayResult(9000, "store-receipt-of-the-order");
    // Shows that the listener did catch the line about this payment; with an empty log the next
    // check would pass without proving anything.
    EXPECT_THAT(log, testing::HasSubstr("on pay result status = 9000"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("store-receipt")));
}

TEST_F(ChannelAnswers, ScriptsLearnThatWeChatIsMissingBeforeAnythingIsShared)
{
    constexpr int kTextNoWeChat = 372;
    // Calls the function as a script would, in a client without WeChat, and expects the text that
    // says so.
    m_client.Eval("CL:WechatShareText(0, 'hello')");
    EXPECT_TRUE(ShowsText(kTextNoWeChat));
}
