// The payment socket: its envelope and frames, the replies it reads, and the account and pay requests it carries,
// against the practice server's payment gate.
#include "Classes/Account/Payment.h"
#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Foundation/Core/LittleEndian.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Crypto/ZBase64.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/Scheduler.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// An owner that hands every event to its request, as the windows do.
template <class Request>
struct Owner final : IPayListener {
    // The session handle and the bytes go on unchanged, so a request under test sees exactly the
    // events that its socket raised.
    void OnRecv(SessionHandle session, const char* data, int length) override { request.OnRecv(session, data, length); }
    void OnError(SessionHandle session, int code, int status) override { request.OnError(session, code, status); }
    void OnTerminate(SessionHandle session) override { request.OnTerminate(session); }

    // The request takes its owner as the listener while the owner is still being built. As a
    // member, it cannot outlive the listener it refers to.
    Request request{*this};
};

// Builds a reply in plain JSON: a four-byte length that counts the six header bytes too, a
// two-byte field, then the text. The five characters of [1,2] give a length of 11.
std::string Frame(std::string_view json, uint16_t second = 0)
{
    std::string frame;
    AppendLittleEndian(frame, static_cast<uint32_t>(6 + json.size()));
    AppendLittleEndian(frame, second);
    return frame + std::string(json);
}

/// The text that a request leaves pending while no gate is chosen.
template <class Send>
std::string PendingText(Send send)
{
    // Each call gets a fresh owner, so no field or pending text carries over from one case to the
    // next.
    Owner<Register> owner;
    send(owner.request);
    return owner.request.m_requestText;
}

// Tests on this fixture start with a gate already chosen, so a request connects instead of leaving
// its text pending.
class PaySocket : public NetFixture {
protected:
    PaySocket()
    {
        // The list has to name the practice server's port before the gates are tried, or there
        // would be nothing of ours to choose.
        GameSettingParse::GetInstance()->GetServerList()->m_CloudGateList =
            "127.0.0.1:" + std::to_string(Server().GetPayPort());
        Net().PayTestInitialize();
        // Choosing a gate takes network events, so the constructor pumps them until the status
        // changes. A failure here is recorded but does not stop the test body, which would then
        // run without a gate.
        EXPECT_TRUE(SettleUntil([] { return Net().GetPayNetStatus() == CNetMgr::kPayGateChosen; }));
    }
    // The agent key is static and would outlast the fixture. A later test that expects to start
    // without one would find it still set.
    ~PaySocket() override { Payment::ForgetAgentKey(); }

    Practice::PayGateRules& Gate() { return Server().GetRules<Practice::PayGateRules>(); }
};

}  // namespace

TEST(PayEnvelope, GrowsByWholeBlocksAndIsSentAsBase64)
{
    // The sizes follow one rule: round the text up to a multiple of 8 and add 8. So 20 becomes 24
    // + 8 = 32, 1024 is already whole and becomes 1032, 1025 becomes 1032 + 8 = 1040, and an empty
    // text still takes 8.
    const struct {
        size_t plain;
        size_t envelope;
    } cases[] = {{20, 32}, {1024, 1032}, {1025, 1040}, {0, 8}};
    const std::string& key = KeySettings::GetInstance()->m_paySocketKey;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const std::string text(c.plain, 'q');
        const std::string payload = PayRegisterNet::encrypt(text);
        // Base64 writes four characters for every three bytes or part of three: 32 bytes give 4 *
        // 11 = 44.
        EXPECT_EQ(payload.size(), 4 * ((c.envelope + 2) / 3));
        EXPECT_EQ(ZBase64::Decode(payload).size(), c.envelope);
        // Comparing with the whole text shows that decryption also drops the padding, since 20
        // bytes come back from 24.
        EXPECT_EQ(CSettingCrypt::DeCrypt(payload, key), text);
    }
    Owner<Register> owner;
    const std::string frame = owner.request.package(std::string(20, 'q'));
    // The payload takes 44 of the 54 bytes. The other 10 are the length, the two-byte field
    // checked below and four bytes more. The length counts the whole frame, itself included.
    ASSERT_EQ(frame.size(), 54u);
    EXPECT_EQ(ReadLittleEndian<uint32_t>(frame.data()), 54u);
    EXPECT_EQ(ReadLittleEndian<uint16_t>(frame.data() + 4), 5u);
}

TEST(PayEnvelope, TakesOnlyACheckCodePacketAsTheGreeting)
{
    // A greeting is exactly ten bytes: length 10, a zero field and four bytes of code. The 11-byte
    // row is refused although its length is true, and the last row because it claims ten bytes and
    // brings six. Sizes are given apart because the bytes hold zeros, where a string length would
    // stop.
    const struct {
        const char* bytes;
        size_t size;
        bool taken;
    } cases[] = {
        {"\x0a\0\0\0\0\0\x11\x22\x33\x44", 10, true},
        {"\x0a\0\0\0\x01\0\x11\x22\x33\x44", 10, false},  // not a check code
        {"\x0b\0\0\0\0\0\x11\x22\x33\x44\0", 11, false},
        {"\x0a\0\0\0\0\0", 6, false},  // cut short
    };
    for (const auto& c : cases) {
        Owner<Register> owner;
        EXPECT_EQ(owner.request.SetCheckCode(c.bytes, static_cast<int>(c.size)), c.taken) << c.size;
    }
}

TEST(PayEnvelope, ReadsTheRepliesMembersAndRefusesValuesOfOtherTypes)
{
    // "old" marks a member that the reply must leave alone. State 1 fills the ids, while 9024
    // brings only its state and message. The user id must be a number, and a null message reads as
    // empty. The busdata member is JSON inside a string: text that is no JSON is passed over, but
    // a token of the wrong type or with a zero character in it refuses the whole reply with -1.
    const struct {
        std::string_view json;
        int state;
        std::string message, userId, orderId, loginToken;
    } cases[] = {
        {R"({"state":"1","msg":"ok","userid":12,"orderid":"PO1","busdata":"{\"logintoken\":\"t1\"}"})", 1, "ok", "12",
         "PO1", "t1"},
        {R"({"state":"9024","msg":"taken","userid":13,"orderid":"PO2"})", 9024, "taken", "old", "old", "old"},
        {R"({"state":"1","msg":null,"busdata":"not json"})", 1, "", "old", "old", "old"},
        {R"({"state":1,"msg":"a number for a text"})", -1, "old", "old", "old", "old"},
        {R"({"state":"1","msg":["x"]})", -1, "old", "old", "old", "old"},
        {R"({"state":"1","userid":"12"})", -1, "old", "old", "old", "old"},
        {R"({"state":"1","busdata":"{\"logintoken\":5}"})", -1, "old", "old", "old", "old"},
        {R"({"state":"one"})", -1, "old", "old", "old", "old"},
        {R"({"state":"1","busdata":"{\"logintoken\":\"t\\u0000rest\"}"})", -1, "old", "old", "old", "old"},
        {R"({"state":"1","msg":"ok\u0000"})", -1, "old", "old", "old", "old"},
        {R"([1,2])", -1, "old", "old", "old", "old"},
        {R"({"state":)", -1, "old", "old", "old", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Owner<Register> owner;
        PayRegisterNet& reply = owner.request;
        // Starting from a known text tells a member that was emptied from one that was never
        // written.
        reply.m_message = reply.m_userId = reply.m_orderId = reply.m_loginToken = "old";
        const std::string frame = Frame(c.json);
        reply.parse(frame.data(), static_cast<int>(frame.size()));
        EXPECT_EQ(reply.m_state, c.state);
        EXPECT_EQ(reply.m_message, c.message);
        EXPECT_EQ(reply.m_userId, c.userId);
        EXPECT_EQ(reply.m_orderId, c.orderId);
        EXPECT_EQ(reply.m_loginToken, c.loginToken);
    }
    Owner<Register> owner;
    // A bare header is valid in length but carries no JSON.
    owner.request.parse("\6\0\0\0\0\0", 6);
    EXPECT_EQ(owner.request.m_state, PayRegisterNet::kNoState);
}

TEST(AccountRequests, WriteTheQueryTextsAsTheServiceExpectsThem)
{
    // These settings are shared by the whole process, and the requests read them when they write
    // their text. Each must therefore be set before the call that depends on it.
    GameServerList& servers = *GameSettingParse::GetInstance()->GetServerList();
    servers.m_GroupID = "7";
    servers.m_PromoterName = "sub";
    const std::string key = KeySettings::GetInstance()->m_accountSignKey;
    // The key goes after the signed text, and the hash covers both.
    const auto sign = [&](const std::string& text) { return MD5::HexOf(text + key, true); };

    // A promoter of "0" counts as none and is sent as subpackge=0. The value 55 set further down
    // appears as tid=55 with subpackge=1.
    servers.m_PromoterID = "0";
    Engine::KeyValueStore::Set("tid", "");
    EXPECT_EQ(PendingText([](Register& r) {
                  r.initData("Ann", "", "", "pw1234", "pw1234");
                  r.sendData(Register::kAccount);
              }),
              "act=index&regtype=1&web=2&gid=7&accounttype=0&username=Ann&password=pw1234&password2=pw1234&subname=sub"
              "&tid=&subpackge=0&clienttype=1");
    servers.m_PromoterID = "55";
    EXPECT_EQ(PendingText([](Register& r) {
                  r.initData("", "13800001111", "12345", "pw1234", "pw1234");
                  r.sendData(Register::kPhone);
              }),
              "act=index&regtype=1&web=2&gid=7&accounttype=1&username=13800001111&password=pw1234&password2=pw1234"
              "&verycode=12345&tid=55&subpackge=1&clienttype=1");
    // The signed text is the phone number with the apptype joined on: 13800001111 and 0 make
    // 138000011110.
    EXPECT_EQ(PendingText([](Register& r) {
                  r.initData("", "13800001111", "", "", "");
                  r.sendData(Register::kPhoneCode, Register::kCodeRegister);
              }),
              "act=sendphonecode&username=&phonenumber=13800001111&apptype=0&sign=" + sign("138000011110"));
    // For a password reset the name takes the phone number's place in the signature, so Ann and 2
    // make Ann2.
    EXPECT_EQ(PendingText([](Register& r) {
                  r.initData("Ann", "", "", "", "");
                  r.sendData(Register::kPhoneCode, Register::kCodeResetPassword);
              }),
              "act=sendphonecode&username=Ann&phonenumber=&apptype=2&sign=" + sign("Ann2"));
    // The password is sent as a hash of the lowercased name followed by the password as typed.
    // Only ASCII letters are lowered: AnN becomes ann while the byte C4 stays as it is. The
    // username member itself keeps its case.
    EXPECT_EQ(PendingText([](Register& r) {
                  r.initData("AnN\xc4", "13800001111", "12345", "Pw1234", "");
                  r.sendData(Register::kBindPhone);
              }),
              "act=bindphonenumber&username=AnN\xc4&password=" + MD5::HexOf("ann\xc4Pw1234", true) +
                  "&phonenumber=13800001111&verycode=12345");
    // The token is percent-encoded, since a bare & would end the parameter and a bare quote would
    // end the JSON string.
    EXPECT_EQ(PendingText([](Register& r) { r.convertTokenToMD5("a&b=\"c", "1", "2", "qq"); }),
              "act=tokentomd5&appid=1&classid=2&buspara={\"platform\":\"qq\",\"token\":\"a%26b%3D%22c\"}");
    EXPECT_EQ(PendingText([](Register& r) { r.refreshPhoneLoginToken("13800001111", "a&b"); }),
              "act=getmobilelogintoken&bundleid=" + GameStatus::GetInstance()->m_bundleId +
                  "&buspara={\"username\":\"13800001111\",\"logintoken\":\"a&b\"}");
    servers.m_PromoterID = "0";
    // Without a promoter there is nothing to bind to, so no text is left pending.
    EXPECT_EQ(PendingText([](Register& r) { r.bindParentsPackage("9"); }), "");
}

TEST_F(PaySocket, RegistersAnAccountAndRefusesItsNameTheSecondTime)
{
    Owner<Register> owner;
    Register& request = owner.request;
    for (const int state : {PayRegisterNet::kStateSuccess, Register::kStateAccountTaken}) {
        // The same request is used twice. Unless the reply flag is cleared first, the second wait
        // would end at once on the first reply.
        request.init();
        request.initData("carol", "", "", "carol123", "carol123");
        request.sendData(Register::kAccount);
        ASSERT_TRUE(SettleUntil([&] { return request.m_replyReceived; }));
        EXPECT_EQ(request.m_state, state);
        // The reply closes the session; the next request opens one of its own.
        ASSERT_TRUE(SettleUntil([&] { return !request.GetSession(); }));
    }
    EXPECT_EQ(request.m_userId, std::to_string(Server().GetAccounts().Find("carol")->userId));
    EXPECT_TRUE(Server().GetAccounts().Find("carol")->HasPassword("carol123"));
}

TEST_F(PaySocket, SendsTheTextThatIsPendingWhenTheCheckCodeArrives)
{
    Owner<Register> owner;
    Register& request = owner.request;
    request.initData("first", "", "", "first123", "first123");
    request.sendData(Register::kAccount);
    // No events are handled between the two sends, so the check code cannot have arrived yet. The
    // second text replaces the first, and only one account is made.
    request.initData("second", "", "", "second123", "second123");
    request.sendData(Register::kAccount);
    ASSERT_TRUE(SettleUntil([&] { return request.m_replyReceived; }));
    EXPECT_EQ(request.m_state, PayRegisterNet::kStateSuccess);
    EXPECT_FALSE(Server().GetAccounts().Find("first"));
    EXPECT_TRUE(Server().GetAccounts().Find("second"));
}

TEST_F(PaySocket, ARequestMadeWhileTheLastRepliesConnectionClosesGoesOutOnceItHasEnded)
{
    Owner<Register> owner;
    Register& request = owner.request;
    request.initData("first", "", "", "first123", "first123");
    request.sendData(Register::kAccount);
    ASSERT_TRUE(SettleUntil([&] { return request.m_replyReceived; }));
    // Keeping the handle of the answered session lets the test tell it from the one opened next.
    const SessionHandle answered = request.GetSession();
    ASSERT_TRUE(answered) << "the client has not yet heard it end";

    request.init();
    request.initData("second", "", "", "second123", "second123");
    // This send comes while the old session is still held, so its text has to wait for that
    // session to end.
    request.sendData(Register::kAccount);
    // The wait stops at the first change of handle, and an empty handle counts as a change. The
    // next check therefore fails if the old session ended without a new one taking its place.
    ASSERT_TRUE(SettleUntil([&] { return request.GetSession() != answered; }));
    ASSERT_TRUE(request.GetSession()) << "a connection of its own";
    ASSERT_TRUE(SettleUntil([&] { return request.m_replyReceived; }));
    EXPECT_EQ(request.m_state, PayRegisterNet::kStateSuccess);
    EXPECT_TRUE(Server().GetAccounts().Find("first"));
    EXPECT_TRUE(Server().GetAccounts().Find("second"));
}

TEST_F(PaySocket, AGateThatStaysSilentIsLeftAfterItsTime)
{
    Gate().SetMode(Practice::PayGateRules::Mode::Silent);
    Owner<Register> owner;
    owner.request.checkBindPhone("tester");  // asks for no text on failure
    // The scheduler is updated by hand after each wait, so that work due by time gets its turn in
    // the test.
    for (int second = 0; second < 16; ++second) {
        Wait(1000, 500);
        Engine::Scheduler::Get().Update();
    }
    // Giving up shows as a cleared session. The reply flag must stay false, so that silence is not
    // taken for an answer.
    EXPECT_TRUE(SettleUntil([&] { return !owner.request.GetSession(); }));
    EXPECT_FALSE(owner.request.m_replyReceived);
}

TEST_F(PaySocket, PrintsTheCodeOfATextMessageThroughAPipeAtOnce)
{
    // The player reads the code in the server's output, which is a pipe under ./run: it must not wait in a buffer.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The test holds the write end open itself, so a read from an empty pipe would block for good.
    // Without blocking it returns -1 instead.
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    // Text buffered earlier is flushed to the terminal first, or it would turn up in the pipe and
    // spoil the comparison.
    std::fflush(stdout);
    // This copy is the only way back to the real output once descriptor 1 points at the pipe.
    const int terminal = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    Server().GetOptions().printCodes = true;
    Owner<Register> owner;
    owner.request.initData("", "13800001111", "", "", "");
    owner.request.sendData(Register::kPhoneCode, Register::kCodeRegister);
    // The server prints the code before it answers.
    const bool answered = SettleUntil([&] { return owner.request.m_replyReceived; });
    std::string printed(256, '\0');
    // Reading comes before the flush below, so only text that the server has already pushed out is
    // counted. Flushing first would hide a line left in the buffer.
    const ssize_t length = read(pipeEnds[0], printed.data(), printed.size());
    std::fflush(stdout);
    dup2(terminal, STDOUT_FILENO);
    for (const int end : {terminal, pipeEnds[0], pipeEnds[1]})
        close(end);

    // The outcome is asserted only now, because a failed assertion returns at once and would have
    // left the output pointing at the pipe.
    ASSERT_TRUE(answered);
    ASSERT_EQ(owner.request.m_state, PayRegisterNet::kStateSuccess);
    // A failed read gives -1, which would become a huge size when cast, so it is raised to 0 and
    // compares as an empty text.
    printed.resize(static_cast<size_t>(std::max<ssize_t>(length, 0)));
    EXPECT_EQ(printed, "Text message to 13800001111: code " + Gate().GetLastCode() + "\n");
}

TEST_F(PaySocket, SignsWithTheAgentKeyThatTheGameServerSent)
{
    Owner<Payment> owner;
    owner.request.queryBonus();
    EXPECT_TRUE(owner.request.m_requestText.empty());  // no key yet

    // The key arrives encrypted under a key of its own, so the test wraps the gate's key in the
    // same way before handing it over.
    Payment::decodeKey(CSettingCrypt::EnCrypt(Gate().GetAgentKey(), KeySettings::GetInstance()->m_agentKeyKey));
    ASSERT_TRUE(Payment::GetAgentKey());
    EXPECT_EQ(*Payment::GetAgentKey(), Gate().GetAgentKey());
    owner.request.queryBonus();
    ASSERT_TRUE(SettleUntil([&] { return owner.request.m_replyReceived; }));
    EXPECT_EQ(owner.request.m_state, PayRegisterNet::kStateSuccess);
    EXPECT_EQ(owner.request.m_data, Practice::PayGateRules::kBonusTable);

    // The user id is cleared only after the agent key is known, so a missing key cannot be the
    // reason for this refusal.
    Status().m_userId = 0;
    EXPECT_FALSE(owner.request.buyProductUseAli(30));
}

TEST(AgentKey, IsBoundByItsBufferWhateverItsEnvelopeClaims)
{
    const std::string& key = KeySettings::GetInstance()->m_agentKeyKey;
    // A wrong version gives an empty key; requests are then signed with nothing appended.
    std::string wrong = CSettingCrypt::Lua_NcbcEnCrypt0("secret-agent-key", key);
    // The first byte of the raw envelope is its version. It has to be changed before the base64
    // step, which is why the raw form is made here.
    wrong[0] = 1;
    Payment::decodeKey(ZBase64::Encode(wrong));
    // An empty key still counts as a key: the pointer is set, unlike the state before any key has
    // come.
    ASSERT_TRUE(Payment::GetAgentKey());
    EXPECT_EQ(*Payment::GetAgentKey(), "");

    // A long key in a short text: the envelope claims more than floor(6n / 8) bytes can hold.
    const std::string text = CSettingCrypt::EnCrypt(std::string(1000, 'k'), key);
    // Forty characters of base64 carry at most 40 * 6 / 8 = 30 bytes, far less than the 1000 that
    // were encrypted.
    Payment::decodeKey(text.substr(0, 40));
    ASSERT_TRUE(Payment::GetAgentKey());
    EXPECT_LE(Payment::GetAgentKey()->size(), 40u * 6 / 8);
    // No fixture cleans up after this test, so the shared key is dropped by hand.
    Payment::ForgetAgentKey();
}
