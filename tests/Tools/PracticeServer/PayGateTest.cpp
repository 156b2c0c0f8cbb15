// What the payment gate refuses of the account and pay requests, and that a refusal changes no account and pays
// nothing.
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Format.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"

#include <gtest/gtest.h>
#include <json/json.h>

namespace {

using Query = std::map<std::string, std::string>;
using PracticePayGate = WorldFixture;

// No account may be bound to this number when a test starts: the refusals below count on it, and
// so does the first registration by code.
constexpr char kPhone[] = "13800138000";

// The signatures here are the MD5, in hex, of the request's fields joined without separators, with
// the secret key last.
std::string Signed(const std::string& text)
{
    return MD5::HexOf(text, true);
}

/// A signed order of `amount` units for the account.
Query OrderOf(uint32_t userId, const std::string& amount, const std::string& agentKey)
{
    const std::string user = std::to_string(userId);
    // The fields are signed in the order in which they are listed here, whatever order the map
    // keeps them in. For user 7 and amount 6 the signed text is "1711b61" followed by the key.
    // Adding a field or moving one in the signed text makes the gate refuse the order as unsigned.
    return Query{{"act", "apppay"},
                 {"zoneid", "1"},
                 {"userid", user},
                 {"paytype", "1"},
                 {"clienttype", "1"},
                 {"bundleid", "b"},
                 {"rechargeamount", amount},
                 {"unixtime", "1"},
                 {"sign", Signed("1" + user + "1" + "1" + "b" + amount + "1" + agentKey)}};
}

}  // namespace

// Pays an order from start to end: the gate's JSON reply, the ingots the player then sees, and the
// single chat line about them.
TEST_F(PracticePayGate, APaidOrderSaysInTheChatWhatItGave)
{
    Visitor& ann = Enter("Ann");
    Practice::PayGateRules& gate = m_server.GetRules<Practice::PayGateRules>();
    // The account behind a visitor is named "bot_" and the role's name.
    const uint32_t annId = m_server.GetAccounts().Find("bot_Ann")->userId;
    // Entering may already have brought chat lines, so the test looks for one more than before
    // instead of for exactly one.
    const int lines = ann.bot.CountReceived("CSSysMsgNtf");
    Json::Value reply;
    ASSERT_TRUE(Json::Reader().parse(gate.Answer(OrderOf(annId, "6", gate.GetAgentKey())), reply));
    Settle();
    ASSERT_EQ(reply["state"].asString(), "1") << reply["msg"].asString();
    // One unit of the order buys 100 ingots, so 6 give 600.
    EXPECT_EQ(ann.wealth[RoleExtAttr::Ingot], 600);
    ASSERT_EQ(ann.bot.CountReceived("CSSysMsgNtf"), lines + 1);
    EXPECT_EQ(ann.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), "You receive 600 ingots.");
}

// Sends each bad request to the gate and compares its message and state. After each one it also
// checks the accounts, the last code, the tester's phone and password and Ann's ingots, so that a
// refusal with a side effect is reported under its own case.
TEST_F(PracticePayGate, EachRefusedRequestAnswersWhyAndChangesNoAccount)
{
    Visitor& ann = Enter("Ann");
    Practice::Accounts& accounts = m_server.GetAccounts();
    Practice::PayGateRules& gate = m_server.GetRules<Practice::PayGateRules>();
    // This account exists but its role has not entered the world, which the order for an account
    // out of the world needs.
    Practice::Account& tester = *accounts.Find("tester");
    const uint32_t annId = accounts.Find("bot_Ann")->userId;
    // Two keys are in use: this one signs the requests for codes, the agent key signs orders.
    const std::string userKey = KeySettings::GetInstance()->m_accountSignKey;
    const std::string agentKey = gate.GetAgentKey();
    // Signs correctly even when a field is empty: no name, phone 12345 and purpose 0 give "123450"
    // and the key. The cases built with it therefore get past the signature and fail for the
    // reason they name.
    const auto codeFor = [&](const std::string& name, const std::string& phone, const std::string& purpose) {
        return Query{{"act", "sendphonecode"},
                     {"username", name},
                     {"phonenumber", phone},
                     {"apptype", purpose},
                     {"sign", Signed(name + phone + purpose + userKey)}};
    };
    const auto order = [&](uint32_t userId, const std::string& amount) { return OrderOf(userId, amount, agentKey); };
    // The binding request carries the password as the hex of the stored digest. With the right
    // one, that case gets as far as the check of its code.
    const std::string testerPassword = [&] {
        std::string hex;
        // A char may be signed. Without the step through uint8_t, a byte such as A5 would be
        // widened to FFFFFFA5 and printed with eight digits.
        for (const char byte : tester.GetDigest())
            hex += Format("%02X", static_cast<unsigned>(static_cast<uint8_t>(byte)));
        return hex;
    }();
    // None of these is 1, the state that a paid order or a sent code answers with.
    constexpr int kFailed = 0, kNameTaken = 9004, kNoSuchPhone = 9005, kNoBoundPhone = 9006, kAccountTaken = 9024;
    const struct {
        const char* what;
        Query query;
        const char* told;
        int state;
    } refused[] = {
        {"a name too short",
         {{"act", "index"}, {"username", "ab"}, {"password", "secret1"}, {"password2", "secret1"}},
         "That name cannot be used.",
         kFailed},
        {"a password too short",
         {{"act", "index"}, {"username", "newcomer"}, {"password", "abc"}, {"password2", "abc"}},
         "That password cannot be used.",
         kFailed},
        {"passwords that differ",
         {{"act", "index"}, {"username", "newcomer"}, {"password", "secret12"}, {"password2", "secret13"}},
         "That password cannot be used.",
         kFailed},
        {"a name taken",
         {{"act", "index"}, {"username", "tester"}, {"password", "secret12"}, {"password2", "secret12"}},
         "That account exists already.",
         kAccountTaken},
        {"a phone account without its code",
         {{"act", "index"}, {"accounttype", "1"}, {"username", kPhone}, {"verycode", "00000"}},
         "The code is wrong or has expired.",
         kFailed},
        {"a code asked for unsigned",
         [&] {
             // Starts from a correctly signed request and spoils only the signature, so nothing
             // else in it can be the cause of the refusal.
             Query query = codeFor("", kPhone, "0");
             query["sign"] = "0";
             return query;
         }(),
         "The request is not signed.", kFailed},
        {"a reset code for nobody", codeFor("nobody1", "", "2"), "There is no such account.", kFailed},
        {"a reset code without a phone", codeFor("tester", "", "2"), "This account has no phone bound to it.",
         kNoBoundPhone},
        {"a code for no phone number", codeFor("", "12345", "0"), "That is not a mobile phone number.", kFailed},
        {"a login code for a phone of no account", codeFor("", kPhone, "4"), "This phone has no account yet.",
         kNoSuchPhone},
        {"a binding code for nobody", codeFor("nobody1", kPhone, "1"), "There is no such account.", kFailed},
        {"a code for no purpose", codeFor("", kPhone, "7"), "Unknown purpose.", kFailed},
        {"a binding with a wrong password",
         {{"act", "bindphonenumber"}, {"username", "tester"}, {"password", "00"}, {"phonenumber", kPhone}},
         "Wrong account name or password.",
         kFailed},
        {"a binding without its code",
         {{"act", "bindphonenumber"},
          {"username", "tester"},
          {"password", testerPassword},
          {"phonenumber", kPhone},
          {"verycode", "00000"}},
         "The code is wrong or has expired.",
         kFailed},
        {"a reset for nobody",
         {{"act", "findpassword"}, {"username", "nobody1"}, {"password", "secret12"}},
         "There is no such account.",
         kFailed},
        {"a reset to a password too short",
         {{"act", "findpassword"}, {"username", "tester"}, {"password", "abc"}},
         "That password cannot be used.",
         kFailed},
        {"a reset without its code",
         {{"act", "findpassword"}, {"username", "tester"}, {"password", "secret12"}, {"verycode", "00000"}},
         "The code is wrong or has expired.",
         kFailed},
        {"a phone login of no account",
         {{"act", "mobilelogin"}, {"username", kPhone}, {"verycode", "00000"}},
         "This phone has no account yet.",
         kNoSuchPhone},
        {"a login token asked for in no JSON",
         {{"act", "getmobilelogintoken"}, {"buspara", "{"}},
         "The request cannot be read.",
         kFailed},
        {"a login token without a proof",
         {{"act", "getmobilelogintoken"}, {"buspara", R"({"username":"13800138000","authtoken":"x"})"}},
         "Please log in with a code again.",
         kNameTaken},
        {"an order unsigned",
         [&] {
             // As above, a valid order with only its signature replaced. The orders of "0" and
             // "6x" below are signed properly and fail on the amount alone; "6x" shows that a
             // number at the start is not enough.
             Query query = order(annId, "6");
             query["sign"] = "0";
             return query;
         }(),
         "The order is not signed.", kFailed},
        {"an order of nothing", order(annId, "0"), "That amount cannot be paid.", kFailed},
        {"an order of no number", order(annId, "6x"), "That amount cannot be paid.", kFailed},
        {"an order for an account out of the world", order(tester.userId, "6"), "The role is not in the world.",
         kFailed},
        {"the bonus table unsigned",
         {{"act", "rechargereward"}, {"zoneid", "1"}, {"unixtime", "1"}, {"sign", "0"}},
         "The request is not signed.",
         kFailed},
        {"a channel token missing",
         {{"act", "tokentomd5"}, {"buspara", R"({"platform":"x"})"}},
         "The channel token is missing.",
         kFailed},
        {"no such request", {{"act", "nothing"}}, "Unknown request.", kFailed},
    };
    // Taken once before the loop: none of the cases may add an account, so the same count holds
    // after each of them.
    const size_t accountCount = accounts.All().size();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Json::Value reply;
        ASSERT_TRUE(Json::Reader().parse(gate.Answer(c.query), reply));
        EXPECT_EQ(reply["msg"].asString(), c.told);
        EXPECT_EQ(reply["state"].asString(), std::to_string(c.state));
        Settle();
        EXPECT_EQ(accounts.All().size(), accountCount);
        EXPECT_EQ(gate.GetLastCode(), "") << "no code was sent";
        EXPECT_EQ(tester.GetPhone(), "");
        // The resets above ask for "secret12" or "abc", so the old password still fitting shows
        // that neither was stored.
        EXPECT_TRUE(tester.HasPassword("secret123"));
        EXPECT_EQ(ann.wealth[RoleExtAttr::Ingot], 0);
    }
}

// Follows three codes: one used up by wrong guesses, one that runs out of time, and one that still
// works after a single wrong guess. The account must come into being only with the last.
TEST_F(PracticePayGate, ACodeIsUsedUpByAFewWrongGuessesOrByItsTimeAndTheRightOneThenFails)
{
    using Practice::PayGateRules;
    PayGateRules& gate = m_server.GetRules<PayGateRules>();
    // Joins state and message, as in "1 The code is sent.", so that one comparison covers both. It
    // uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value.
    const auto answer = [&](const Query& query) {
        Json::Value reply;
        EXPECT_TRUE(Json::Reader().parse(gate.Answer(query), reply));
        return reply["state"].asString() + " " + reply["msg"].asString();
    };
    // Asks for a code without a user name, so only the phone, the purpose and the key are signed.
    // The code is then read from the gate itself, in place of the phone that would receive it.
    const auto sendCode = [&] {
        const std::string sign = Signed(std::string(kPhone) + "0" + KeySettings::GetInstance()->m_accountSignKey);
        EXPECT_EQ(answer({{"act", "sendphonecode"}, {"phonenumber", kPhone}, {"apptype", "0"}, {"sign", sign}}),
                  "1 The code is sent.");
        return gate.GetLastCode();
    };
    const auto registerWith = [&](const std::string& code) {
        return answer({{"act", "index"}, {"accounttype", "1"}, {"username", kPhone}, {"verycode", code}});
    };
    // Gives a code sure to be wrong: "00000", or "00001" if the real code happens to be "00000".
    const auto wrongFor = [](const std::string& code) { return code == "00000" ? std::string("00001") : "00000"; };
    const std::string wrong = std::string("0 ") + PayGateRules::kWrongCode;

    std::string code = sendCode();
    // All tries but the last answer that the code is wrong; the last one answers that it is used
    // up. With five tries that would be guesses 1 to 4 here and the fifth below.
    for (int guess = 1; guess < PayGateRules::kCodeTries; ++guess)
        EXPECT_EQ(registerWith(wrongFor(code)), wrong) << "guess " << guess;
    EXPECT_EQ(registerWith(wrongFor(code)), std::string("0 ") + PayGateRules::kCodeUsedUp);
    EXPECT_EQ(registerWith(code), wrong) << "the right code after it was used up";

    code = sendCode();
    // One millisecond past its life is enough for the right code to be refused as expired.
    Engine::Clock::Advance(PayGateRules::kCodeLifeMs + 1);
    EXPECT_EQ(registerWith(code), std::string("0 ") + PayGateRules::kCodeExpired);
    EXPECT_EQ(m_server.GetAccounts().FindByPhone(kPhone), nullptr);

    // A new code starts its tries afresh, and the right one still works after a wrong guess.
    code = sendCode();
    EXPECT_EQ(registerWith(wrongFor(code)), wrong);
    // Only the state is compared, since the message of a success is not what this test is about.
    EXPECT_EQ(registerWith(code).substr(0, 2), "1 ");
    EXPECT_NE(m_server.GetAccounts().FindByPhone(kPhone), nullptr);
}
