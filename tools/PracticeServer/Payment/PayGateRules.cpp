/*
 * Answers account and payment requests over sockets on the local machine, and keeps the payments
 * and the order counter in the world's store. A connection is greeted with a random check code.
 * OnRecv wants that code back, deciphers what follows, and hands the parsed query to Answer, which
 * picks a handler by "act"; Reply frames the JSON and has the world kept before sending.
 * Text-message codes tie handlers together: SendCode stores one under a purpose and a target, and
 * TakeCode in a later request spends it. A phone login takes two requests, the first giving an
 * auth token that LoginToken exchanges for a login token.
 */
#include "tools/PracticeServer/Payment/PayGateRules.h"

#include "Foundation/Core/LittleEndian.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"

#include <charconv>
#include <chrono>
#include <json/json.h>
#include <ranges>
#include <regex>

namespace Practice {

namespace {

using Query = std::map<std::string, std::string>;

// The key of the counter's row in the store. Under another name OnLoad would miss the saved row,
// and order ids would start again at PO000001.
constexpr const char* kNextOrder = "next_pay_order";

constexpr int kReceiveLimit = 0x10000;
// Serves both ways: the greeting is exactly this long (4 bytes of length, 2 of status, 4 of check
// code), and a request carries as many bytes ahead of its enciphered text.
constexpr int kHeaderSize = 10;
// An answer has no check code: 4 bytes of total length and 2 of status, then the JSON.
constexpr int kReplyHeaderSize = 6;

// The states that the client tells apart.
constexpr int kFailed = 0;
constexpr int kSuccess = 1;
// Goes out for two things: a name that is taken in "checkexist", and a phone login that must start
// over with a new code in LoginToken.
constexpr int kNameTaken = 9004;
constexpr int kNoSuchPhone = 9005;
constexpr int kNoBoundPhone = 9006;
constexpr int kAccountTaken = 9024;

// Gives a reference into the query, or to an empty text that outlives the call, so a missing key
// reads the same as an empty value. The query must live as long as the reference is used.
const std::string& Value(const Query& query, const char* key)
{
    static const std::string kNone;
    const auto found = query.find(key);
    return found != query.end() ? found->second : kNone;
}

// Splits at '&' and then at the first '=', with no percent-decoding. "act=index&username=a=b&x"
// gives act "index" and username "a=b"; "x" has no '=' and is dropped. Of a repeated key the last
// value stays.
Query ParseQuery(std::string_view text)
{
    Query query;
    for (const auto part : std::views::split(text, '&')) {
        const std::string_view pair(part.begin(), part.end());
        const size_t equals = pair.find('=');
        if (equals != pair.npos)
            query[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
    }
    return query;
}

// The state goes out as text, "1" and not 1. State and message are set last, so they replace
// members of the same name in `extra`.
std::string Json(int state, const std::string& message, Json::Value extra = Json::Value(Json::objectValue))
{
    extra["state"] = std::to_string(state);
    extra["msg"] = message;
    Json::StreamWriterBuilder builder;
    // No indentation puts the whole answer on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, extra);
}

std::string Refuse(const std::string& message, int state = kFailed)
{
    return Json(state, message);
}

// The whole text must match, not just a part of it.
bool Matches(const std::string& text, const char* pattern)
{
    return std::regex_match(text, std::regex(pattern));
}

// Eleven digits: a 1, two digits from the listed pairs, and eight more. A number that starts with
// 138 or 166 passes, one that starts with 140 does not.
bool IsPhone(const std::string& text)
{
    return Matches(text, "^1([358][0-9]|4[579]|66|7[0135678]|9[89])[0-9]{8}$");
}

// Callers append their key as the last part of the text. The parts are joined without separators,
// so their order has to be the same on both sides.
std::string Sign(const std::string& text)
{
    return MD5::HexOf(text, true);
}

std::string UpperHex(std::string_view bytes)
{
    std::string text;
    // The step through uint8_t keeps a byte of 0x80 or more from being sign-extended: 0xFF gives
    // "FF", not "FFFFFFFF".
    for (const char byte : bytes)
        text += Format("%02X", static_cast<unsigned>(static_cast<uint8_t>(byte)));
    return text;
}

// Nothing for text that does not parse, and nothing for valid JSON such as "[1]" that is not an
// object. Member relies on this, as it looks up names in what it is given.
std::optional<Json::Value> ParseObject(const std::string& text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject())
        return std::nullopt;
    return root;
}

// A member that is missing or is not a text, such as a number, reads as empty, which callers treat
// as not given.
std::string Member(const Json::Value& object, const char* key)
{
    return object.isMember(key) && object[key].isString() ? object[key].asString() : std::string();
}

}  // namespace

// The column lists here fix the layout of the stored rows: Order fills its six values in this
// sequence, and OnLoad takes the first column as the order id and the rest as they come.
PayGateRules::PayGateRules(PracticeServer& server)
    : WorldRules(server), m_dice(server.GetOptions().seed),
      m_keptPayments(server.GetStore().Keep("payments", {"order_id"},
                                            {"user_id", "role", "amount", "pay_type", "ingots", "paid_at"},
                                            Store::Rows::Shared())),
      m_keptCounters(server.GetStore().Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn()))
{
    m_transport.Init(this);
    // Drawn once for each run. The client signs orders and reward requests with it, so it has to
    // exist before the first AgentKeyReq is answered.
    m_agentKey = NewToken();
    server.On<Proto::AgentKeyReq>([this](Role& role, const auto&) {
        auto answer = MakeMessage<Proto::AgentKeyAck>();
        // Travels enciphered, while Answer checks signatures against the plain key.
        answer.agentKey = CSettingCrypt::EnCrypt(m_agentKey, KeySettings::GetInstance()->m_agentKeyKey);
        m_server.Send(role, answer);
    });
    server.AddCommand("paygate", [this](PracticeServer::Arguments arguments) {
        static const std::map<std::string, Mode, std::less<>> kModes = {
            {"normal", Mode::Normal},    {"silent", Mode::Silent},    {"badcheck", Mode::BadCheckCode},
            {"short", Mode::HeaderOnly}, {"broken", Mode::BrokenOff}, {"wrongtypes", Mode::WrongTypes},
            {"garbage", Mode::Garbage},
        };
        // No argument is treated like an unknown one: both end in the usage error and leave the
        // mode as it was.
        const auto found = arguments.empty() ? kModes.end() : kModes.find(arguments[0]);
        if (found == kModes.end())
            throw std::runtime_error("usage: paygate normal|silent|badcheck|short|broken|wrongtypes|garbage");
        m_mode = found->second;
        return std::string();
    });
    // For the tests that make sure that no secret reaches the client's log.
    server.AddCommand("lastcode", [this](PracticeServer::Arguments) { return m_lastCode; });
    server.AddCommand("agentkey", [this](PracticeServer::Arguments) { return m_agentKey; });
    server.AddCommand("logintoken", [this](PracticeServer::Arguments arguments) {
        const Account* account = arguments.empty() ? nullptr : m_server.GetAccounts().FindByPhone(arguments[0]);
        if (!account)
            throw std::runtime_error("usage: logintoken PHONE");
        // Empty for an account that got no login token in this run, since this map is not stored.
        const auto issued = m_loginTokens.find(account->name);
        return issued != m_loginTokens.end() ? issued->second : std::string();
    });
}

// Members die in reverse order of declaration, so the maps that the callbacks use go before
// m_transport does. The listener is therefore stopped while they still exist.
PayGateRules::~PayGateRules()
{
    m_transport.StopListening();
}

// Bound to the loopback address, so a client has to run on the same machine.
bool PayGateRules::Listen(uint16_t port)
{
    return m_transport.Listen("127.0.0.1", port, kReceiveLimit, 0, &m_parser) != 0;
}

void PayGateRules::OnLoad()
{
    // The first column becomes the key of the map, and the values after it stay in their stored
    // order.
    for (const Store::Row& row : m_keptPayments.Load())
        m_payments.Change()[Store::RowReader(m_keptPayments, row).Text()] = Store::Row(row.begin() + 1, row.end());
    for (const Store::Row& row : m_keptCounters.Load()) {
        Store::RowReader read(m_keptCounters, row);
        // The larger of the two wins, so a load cannot move the counter back to ids that were
        // given out already.
        if (read.Text() == kNextOrder)
            m_nextOrder = std::max(m_nextOrder, read.As<uint32_t>());
    }
}

void PayGateRules::OnKeep()
{
    // Comes before the early return below, so the counter is written even when no payment has
    // changed.
    m_keptCounters.Put({std::string(kNextOrder)}, {int64_t{m_nextOrder}});
    if (!m_payments.TakeChanged())
        return;
    // A change to one payment puts every row again, under the same order ids.
    for (const auto& [order, values] : *m_payments)
        m_keptPayments.Put({order}, values);
}

// The transport is run from here and not from a thread of the gate's own, so greetings and answers
// wait for the world's tick.
void PayGateRules::OnTick(uint32_t)
{
    m_transport.Run(0);
}

// Four draws of 32 bits make 32 hex digits. Tokens, check codes and text-message codes draw from
// the same generator, so an added draw anywhere shifts the values that come after it.
std::string PayGateRules::NewToken()
{
    return Format("%08x%08x%08x%08x", m_dice(), m_dice(), m_dice(), m_dice());
}

void PayGateRules::OnEstablish(SessionHandle session, SessionHandle)
{
    // Without a stored check code OnRecv ignores whatever this connection sends, so the client
    // gets neither a greeting nor an answer.
    if (m_mode == Mode::Silent)
        return;
    const uint32_t check = m_dice();
    m_checkCodes[session] = check;
    std::string greeting;
    AppendLittleEndian(greeting, uint32_t{kHeaderSize});
    // The status is 0 in a normal greeting; BadCheckCode sends 1 but leaves the length and the
    // code as they are.
    AppendLittleEndian(greeting, static_cast<uint16_t>(m_mode == Mode::BadCheckCode ? 1 : 0));
    AppendLittleEndian(greeting, check);
    m_transport.Send(session, greeting.data(), static_cast<int>(greeting.size()));
}

// Unknown connections and requests shorter than the header get no answer at all; later failures
// are told to the client in a normal reply.
void PayGateRules::OnRecv(SessionHandle session, const char* data, int length)
{
    const auto check = m_checkCodes.find(session);
    if (check == m_checkCodes.end() || length < kHeaderSize)
        return;
    // The code stands where the greeting had it, after 4 bytes of length and 2 of status.
    if (ReadLittleEndian<uint32_t>(data + 6) != check->second)
        return Reply(session, Refuse("The check code is wrong."));
    const std::string text = CSettingCrypt::DeCrypt(std::string_view(data + kHeaderSize, length - kHeaderSize),
                                                    KeySettings::GetInstance()->m_paySocketKey);
    if (text.empty())
        return Reply(session, Refuse("The request cannot be read."));
    Reply(session, Answer(ParseQuery(text)));
}

// Each answer passes through here, so the modes that spoil answers act in this one place and the
// handlers know nothing of them. The request has been carried out in full by then, even when the
// client receives garbage.
void PayGateRules::Reply(SessionHandle session, const std::string& json)
{
    std::string body = json;
    switch (m_mode) {
    case Mode::HeaderOnly:
        body.clear();
        break;
    case Mode::WrongTypes:
        // Valid JSON whose types differ from what Json writes: the state is a number and the
        // message an array.
        body = R"({"state":1,"msg":["not","a","text"],"userid":"12","data":7})";
        break;
    case Mode::Garbage:
        body = "{state: 1, msg";
        break;
    default:
        break;
    }
    std::string frame;
    const uint32_t total = kReplyHeaderSize + static_cast<uint32_t>(body.size());
    // With a body of 20 bytes the length is 26. BrokenOff announces 126, sends 26 and disconnects
    // below, so the client is left waiting for bytes that never come.
    AppendLittleEndian(frame, m_mode == Mode::BrokenOff ? total + 100 : total);
    AppendLittleEndian(frame, uint16_t{0});
    frame += body;
    // What the answer tells, such as a payment's ingots, is in the world's file before it leaves.
    m_server.KeepWorld();
    m_transport.Send(session, frame.data(), static_cast<int>(frame.size()));
    if (m_mode == Mode::BrokenOff)
        m_transport.DisConnect(session);
}

// Does not look at the check code or the mode, so a direct caller gets the plain JSON of a
// request. An "act" that matches none of the names is refused at the end.
std::string PayGateRules::Answer(const Query& query)
{
    const std::string& act = Value(query, "act");
    Accounts& accounts = m_server.GetAccounts();
    if (act == "index")
        return Register(query);
    if (act == "sendphonecode")
        return SendCode(query);
    if (act == "bindphonenumber")
        return BindPhone(query);
    if (act == "findpassword")
        return ResetPassword(query);
    if (act == "mobilelogin")
        return PhoneLogin(query);
    if (act == "getmobilelogintoken")
        return LoginToken(query);
    // Success means that the name is still free, as an account name and as a phone.
    if (act == "checkexist")
        return accounts.Find(Value(query, "username")) || accounts.FindByPhone(Value(query, "username"))
                   ? Refuse("That name is taken.", kNameTaken)
                   : Json(kSuccess, "");
    if (act == "checkbindphone") {
        const Account* account = accounts.Find(Value(query, "username"));
        return account && !account->GetPhone().empty() ? Json(kSuccess, "") : Refuse("No phone is bound.");
    }
    if (act == "rechargereward") {
        // Signed over zone, time and agent key, so a client has to have asked for the agent key in
        // the game first.
        if (Value(query, "sign") != Sign(Value(query, "zoneid") + Value(query, "unixtime") + m_agentKey))
            return Refuse("The request is not signed.");
        Json::Value extra;
        extra["data"] = kBonusTable;
        return Json(kSuccess, "", extra);
    }
    if (act == "apppay")
        return Order(query);
    // The promotion bookkeeping: a tracking id for a new player, and the records of old players and sub-packages.
    if (act == "gettid") {
        Json::Value extra;
        extra["data"] = "tid-" + Value(query, "accountid");
        return Json(kSuccess, "", extra);
    }
    if (act == "regpro" || act == "bindsubpackge")
        return Json(kSuccess, "");
    if (act == "tokentomd5")
        return ConvertToken(query);
    return Refuse("Unknown request.");
}

std::string PayGateRules::ConvertToken(const Query& query)
{
    // Any channel token stands here; the channel's own service would check it.
    const std::optional<Json::Value> business = ParseObject(Value(query, "buspara"));
    // Nothing is converted or stored: success tells that both texts are present and not empty.
    if (!business || Member(*business, "token").empty() || Member(*business, "platform").empty())
        return Refuse("The channel token is missing.");
    return Json(kSuccess, "");
}

// Makes an account by name or by phone. The code is taken after the other checks, so a refused
// name or password does not spend it.
std::string PayGateRules::Register(const Query& query)
{
    Accounts& accounts = m_server.GetAccounts();
    const std::string& name = Value(query, "username");
    const std::string& password = Value(query, "password");
    const bool byPhone = Value(query, "accounttype") == "1";
    if (byPhone ? !IsPhone(name) : !Accounts::IsAccountName(name))
        return Refuse("That name cannot be used.");
    // A phone account may leave its password out, but one that is given must pass the same test as
    // for a named account and be repeated in "password2".
    if (!password.empty() || !byPhone) {
        if (!Accounts::IsPassword(password) || password != Value(query, "password2"))
            return Refuse("That password cannot be used.");
    }
    if (accounts.Find(name) || accounts.FindByPhone(byPhone ? name : std::string()))
        return Refuse("That account exists already.", kAccountTaken);
    if (const char* refusal = byPhone ? TakeCode("0", name, Value(query, "verycode")) : nullptr)
        return Refuse(refusal);
    // A phone account without a password logs in by code only.
    Account& account = accounts.Add(name, password.empty() ? NewToken() : password);
    Json::Value extra;
    extra["userid"] = account.userId;
    if (byPhone) {
        account.SetPhone(name);
        m_server.GetWeb().SetPhoneBound(account.name, true);
        // As a phone login would: the number is proven by its code.
        const std::string token = NewToken();
        // The token leads to the account's name, which is what LoginToken compares. For an account
        // registered here that is the phone number itself.
        m_authTokens[token] = account.name;
        extra["authtoken"] = token;
    }
    return Json(kSuccess, "", extra);
}

std::string PayGateRules::SendCode(const Query& query)
{
    const std::string& name = Value(query, "username");
    const std::string& phone = Value(query, "phonenumber");
    // Names what the code is for, and has to agree with the handler that takes it: "0" Register,
    // "1" BindPhone, "2" ResetPassword, "4" PhoneLogin.
    const std::string& purpose = Value(query, "apptype");
    const std::string signedText = (query.contains("username") ? name : std::string()) + phone + purpose;
    if (Value(query, "sign") != Sign(signedText + KeySettings::GetInstance()->m_accountSignKey))
        return Refuse("The request is not signed.");

    Accounts& accounts = m_server.GetAccounts();
    std::string target = phone;
    // A password reset names the account and not the phone, so the code is stored under the
    // account's name; the other purposes store it under the phone.
    if (purpose == "2") {
        const Account* account = accounts.Find(name);
        if (!account)
            return Refuse("There is no such account.");
        if (account->GetPhone().empty())
            return Refuse("This account has no phone bound to it.", kNoBoundPhone);
        target = account->name;
    } else if (!IsPhone(phone)) {
        return Refuse("That is not a mobile phone number.");
    } else if (purpose == "4" && !accounts.FindByPhone(phone)) {
        return Refuse("This phone has no account yet.", kNoSuchPhone);
    } else if (purpose == "1" && !accounts.Find(name)) {
        return Refuse("There is no such account.");
    } else if (purpose != "0" && purpose != "1" && purpose != "4") {
        // Reached with a well-formed phone number. Purpose "0" falls through all the branches,
        // since a new phone needs no account yet.
        return Refuse("Unknown purpose.");
    }
    // Five digits with leading zeros: a draw that leaves 42 gives "00042". TakeCode compares
    // texts, so the zeros count.
    m_lastCode = Format("%05u", static_cast<unsigned>(m_dice() % 100000));
    // A new code for the same purpose and target replaces the old one and starts with no wrong
    // tries.
    m_codes[purpose + ":" + target] = {m_lastCode, SystemUtil::getTime()};
    if (m_server.GetOptions().printCodes)
        PracticeServer::PrintLine("Text message to " + (purpose == "2" ? "the phone of " + target : target) +
                                  ": code " + m_lastCode);
    return Json(kSuccess, "The code is sent.");
}

// Null means success. The purpose is part of the key, so a code sent for a login cannot reset a
// password.
const char* PayGateRules::TakeCode(const std::string& purpose, const std::string& target, const std::string& digits)
{
    const auto found = m_codes.find(purpose + ":" + target);
    if (found == m_codes.end())
        return kWrongCode;
    Code& code = found->second;
    // A code that is exactly five minutes old still counts; one millisecond later it is removed.
    if (SystemUtil::getTime() - code.sentTime > kCodeLifeMs) {
        m_codes.erase(found);
        return kCodeExpired;
    }
    if (code.digits == digits) {
        m_codes.erase(found);
        return nullptr;
    }
    // With five tries, the first four wrong guesses answer kWrongCode and keep the code, and the
    // fifth removes it. The right digits after four wrong ones still pass.
    if (++code.wrongTries < kCodeTries)
        return kWrongCode;
    m_codes.erase(found);
    return kCodeUsedUp;
}

std::string PayGateRules::BindPhone(const Query& query)
{
    Account* account = m_server.GetAccounts().Find(Value(query, "username"));
    // The client sends the account's digest in upper-case hex, not the password, so lower-case
    // digits do not match.
    if (!account || Value(query, "password") != UpperHex(account->GetDigest()))
        return Refuse("Wrong account name or password.");
    const std::string& phone = Value(query, "phonenumber");
    if (const char* refusal = TakeCode("1", phone, Value(query, "verycode")))
        return Refuse(refusal);
    account->SetPhone(phone);
    // The account web service answers whether a phone is bound from its own record.
    m_server.GetWeb().SetPhoneBound(account->name, true);
    return Json(kSuccess, "");
}

// The new password is tested before the code is taken, so one that breaks the rules leaves the
// code for another attempt.
std::string PayGateRules::ResetPassword(const Query& query)
{
    Account* account = m_server.GetAccounts().Find(Value(query, "username"));
    const std::string& password = Value(query, "password");
    if (!account)
        return Refuse("There is no such account.");
    if (!Accounts::IsPassword(password))
        return Refuse("That password cannot be used.");
    // Uses the name from the account, as SendCode did, so both build the same key.
    if (const char* refusal = TakeCode("2", account->name, Value(query, "verycode")))
        return Refuse(refusal);
    account->SetPassword(password);
    return Json(kSuccess, "");
}

// The first half of a phone login: it spends a code of purpose "4" and gives an auth token, not
// yet the login token.
std::string PayGateRules::PhoneLogin(const Query& query)
{
    const std::string& phone = Value(query, "username");
    const Account* account = m_server.GetAccounts().FindByPhone(phone);
    if (!account)
        return Refuse("This phone has no account yet.", kNoSuchPhone);
    if (const char* refusal = TakeCode("4", phone, Value(query, "verycode")))
        return Refuse(refusal);
    const std::string token = NewToken();
    // Kept by account name and not by phone, as a phone may be bound to an account that has a name
    // of its own.
    m_authTokens[token] = account->name;
    Json::Value extra;
    extra["authtoken"] = token;
    return Json(kSuccess, "", extra);
}

// The second half of a phone login. Proof is either the auth token from Register or PhoneLogin, or
// a login token that the account already has; both ways end in a new login token.
std::string PayGateRules::LoginToken(const Query& query)
{
    const std::optional<Json::Value> request = ParseObject(Value(query, "buspara"));
    if (!request)
        return Refuse("The request cannot be read.");
    Account* account = m_server.GetAccounts().FindByPhone(Member(*request, "username"));
    const std::string authToken = Member(*request, "authtoken");
    const auto granted = m_authTokens.find(authToken);
    // The token must belong to the account found by phone, so one granted to another account does
    // not pass.
    const bool byCode =
        !authToken.empty() && granted != m_authTokens.end() && account && granted->second == account->name;
    const bool byToken = account && account->HasLoginToken(Member(*request, "logintoken"));
    if (!byCode && !byToken)
        return Refuse("Please log in with a code again.", kNameTaken);
    // An auth token works once. When the login token alone gave the proof, `granted` may be the
    // end of the map and must not be erased.
    if (byCode)
        m_authTokens.erase(granted);
    const std::string token = NewToken();
    account->SetLoginToken(token);
    m_loginTokens[account->name] = token;
    Json::Value business;
    business["logintoken"] = token;
    Json::Value extra;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // The token is wrapped twice: "busdata" is a text that holds JSON of its own, which the client
    // parses separately.
    extra["busdata"] = Json::writeString(builder, business);
    return Json(kSuccess, "", extra);
}

// Checks the signature, the amount and the role, then credits the ingots and records the payment.
// Reply keeps the world afterwards, so the client learns of the order once both are stored.
std::string PayGateRules::Order(const Query& query)
{
    const std::string& zone = Value(query, "zoneid");
    const std::string& user = Value(query, "userid");
    const std::string& payType = Value(query, "paytype");
    const std::string& amountText = Value(query, "rechargeamount");
    // The parts have to stand in this order, with the agent key last; a changed order alters the
    // digest and refuses the client's orders.
    const std::string expected = Sign(zone + user + payType + Value(query, "clienttype") + Value(query, "bundleid") +
                                      amountText + Value(query, "unixtime") + m_agentKey);
    if (Value(query, "sign") != expected)
        return Refuse("The order is not signed.");
    uint32_t userId = 0, amount = 0;
    std::from_chars(user.data(), user.data() + user.size(), userId);
    const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
    Account* account = m_server.GetAccounts().Find(userId);
    // The whole text has to be a number: "", "12x", "-5", "0" and a value above 32 bits are all
    // refused.
    if (error != std::errc() || end != amountText.data() + amountText.size() || amount < 1)
        return Refuse("That amount cannot be paid.");
    // The ingots go to the live role, so an account that is not playing cannot be credited.
    if (!account || !account->playing)
        return Refuse("The role is not in the world.");

    // The desktop has no store to pay through: the order is confirmed at once.
    int percent = 0;
    // Tiers stand in rising order and a later match overwrites an earlier one, so the highest tier
    // reached decides. An amount of 98 passes 30 and 98 and gets 15 percent; 29 passes none and
    // gets 0. A tier put out of order would break this.
    for (const auto tier : std::views::split(std::string_view(kBonusTable), '|')) {
        int threshold = 0, bonus = 0;
        // "%*d" reads the middle field without storing it, so a complete tier counts as 2 values.
        if (std::sscanf(std::string(tier.begin(), tier.end()).c_str(), "%d,%*d,%d", &threshold, &bonus) == 2 &&
            static_cast<int64_t>(amount) >= threshold)
            percent = bonus;
    }
    const int64_t ingots = int64_t{amount} * kIngotsPerUnit;
    // For 98 this is 9800 ingots plus 1470, in all 11270. The sums are 64-bit, as a large 32-bit
    // amount times 100 would not fit in 32 bits.
    const int64_t given = ingots + ingots * percent / 100;
    Player& payer = World::PlayerOf(*account->playing);
    Get<AttributeRules>().AddWealth(payer, RoleExtAttr::Ingot, given);
    Get<ChatRules>().TellSystemLine(payer, "You receive " + AttributeRules::Amount(RoleExtAttr::Ingot, given) + ".");
    // The first order is PO000001. Six digits are the least width, so the id grows longer after
    // 999999.
    const std::string order = Format("PO%06u", m_nextOrder++);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Follows the columns named in the constructor: user id, role, amount, pay type, ingots, time
    // in milliseconds. The ingots include the bonus.
    m_payments.Change()[order] = {
        int64_t{userId}, static_cast<int64_t>(account->playing->Guid()), int64_t{amount}, payType, given, now};
    Json::Value extra;
    extra["orderid"] = order;
    extra["data"] = "paytype=" + payType + "&amount=" + amountText;
    return Json(kSuccess, "", extra);
}

}  // namespace Practice
