/*
 * Carries one text request over a short connection: SendNetData opens it, the first frame has to
 * be a check code, SendData then wraps the pending text and sends it, and the next frame is read
 * as JSON before the connection is closed. The events come in through the owner, and those of
 * another session are dropped. m_session ties the steps together: while it is set, a new request
 * shares the open connection or waits in m_queued until OnTerminate or OnError has cleared the
 * handle. A timer closes a connection whose reply does not come in time.
 */
#include "Classes/Account/PayRegisterNet.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/LittleEndian.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Scheduler.h"

#include <charconv>
#include <json/json.h>
#include <optional>
#include <utility>

namespace {

constexpr int kTextPayGateUnreachable = 349;
constexpr int kTextAccountGateUnreachable = 350;
constexpr int kTextUnreadableReply = 10500;
constexpr int kTextNoAnswer = 10501;
constexpr uint16_t kCheckCodeMark = 0;
constexpr char kReplyTimer[] = "pay_reply_limit";
constexpr char kQueuedTimer[] = "pay_queued_request";
constexpr int kCheckCodeOffset = 6;

bool HoldsZero(const std::string& text)
{
    // JSON can spell a zero byte as an escape, and a std::string keeps it, so it has to be looked
    // for here.
    return text.find('\0') != std::string::npos;
}

/// A text member: a string, or null (empty), or a boolean ("true", "false"). Anything else is refused, and so is a
/// string with a zero byte: the settings files that keep the service's tokens hold nothing past one.
bool ReadText(const Json::Value& object, const char* key, std::optional<std::string>& out)
{
    // A key that is absent succeeds and leaves `out` without a value; that is how ReadReply tells
    // "not sent" from "sent empty".
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    if (value.isNull())
        out = std::string();
    else if (value.isString() && !HoldsZero(value.asString()))
        out = value.asString();
    else if (value.isBool())
        out = value.asBool() ? "true" : "false";
    else
        return false;
    return true;
}

// Gives nothing for text that does not parse and also for valid JSON such as [1], because the
// callers look up members and need an object.
std::optional<Json::Value> ParseObject(std::string_view text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
        return std::nullopt;
    return root;
}

}  // namespace

PayRegisterNet::PayRegisterNet(IPayListener& owner) : m_owner(owner) {}

PayRegisterNet::~PayRegisterNet()
{
    // The timers' functions hold `this`, so none may outlive the object.
    Engine::Scheduler::Get().CancelAll(this);
    closeSocket();
}

void PayRegisterNet::init()
{
    // Only the state, message, data and reply flag go; tokens, ids and the pending request text
    // stay.
    m_state = kNoState;
    m_message.clear();
    m_data.clear();
    m_replyReceived = false;
}

// The result is true on each path, also when nothing was started; a socket that cannot be opened
// is told through OnLost.
bool PayRegisterNet::SendNetData(bool showFailure)
{
    if (m_session) {
        // Once this connection's request has gone, the text waits for the next one, which opens when this one ends.
        if (!m_awaitingCheckCode) {
            // One flag rather than a list: all requests share m_requestText, so a second call
            // while one waits replaces its text and its showFailure.
            m_queued = true;
            m_queuedShowsFailure = showFailure;
        }
        return true;
    }
    CNetMgr& net = *CNetMgr::GetInstance();
    if (net.GetPayNetStatus() != CNetMgr::kPayGateChosen)
        return true;
    // Set before the socket is created, because OnLost reads it when that fails.
    m_showFailure = showFailure;
    m_session = net.CreatePaySocket(m_owner);
    if (!m_session) {
        OnLost(false);
        return true;
    }
    m_awaitingCheckCode = true;
    m_answered = false;
    // A gate that stays silent must not leave the request open for ever.
    Engine::Scheduler::Get().After(this, kReplyTimer, kReplyLimitSeconds, [this, session = m_session] {
        if (session == m_session && !m_answered) {
            RDLog("the payment gate did not answer in time");
            closeSocket();
        }
    });
    return true;
}

// `connected` picks the "no answer" text. Otherwise m_kind decides: kAccountKind shows 350, and
// the other kinds, kNoKind included, show 349.
void PayRegisterNet::OnLost(bool connected)
{
    if (!m_showFailure)
        return;
    const int text = connected                ? kTextNoAnswer
                     : m_kind == kAccountKind ? kTextAccountGateUnreachable
                                              : kTextPayGateUnreachable;
    MessageBoxCL::Show(Text(text), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly);
}

std::string PayRegisterNet::ReplyText() const
{
    return m_message.empty() ? Text(kTextUnreadableReply) : StringHelper::convertGBKToUTF8(m_message, true);
}

void PayRegisterNet::SetConnectSession(SessionHandle session)
{
    m_session = session;
}

void PayRegisterNet::OnRecv(SessionHandle session, const char* frame, int length)
{
    // The test for a null m_session matters: without it an event with a null handle would match
    // when no connection is held.
    if (!m_session || session != m_session || !frame)
        return;
    if (m_awaitingCheckCode) {
        // A frame that is no check code is dropped and the wait goes on, bounded by the reply
        // timer.
        if (SetCheckCode(frame, length))
            SendData();
        return;
    }
    m_replyReceived = true;
    // Has to be set before closeSocket, so that the end of the connection is not reported to the
    // player as a lost one. It is set even when parse cannot read the reply.
    m_answered = true;
    parse(frame, length);
    closeSocket();
}

void PayRegisterNet::OnTerminate(SessionHandle session)
{
    if (!m_session || session != m_session)
        return;
    // Cleared before SendQueued, or SendNetData would still see an open connection and only queue
    // the text again.
    m_session = nullptr;
    Engine::Scheduler::Get().Cancel(this, kReplyTimer);
    if (!m_answered)
        OnLost(true);
    SendQueued();
}

void PayRegisterNet::OnError(SessionHandle session, int code, int)
{
    if (!m_session || session != m_session)
        return;
    m_session = nullptr;
    Engine::Scheduler::Get().Cancel(this, kReplyTimer);
    // A gate that was chosen but is gone by now, or a reply that broke off.
    if (!m_answered)
        OnLost(code != kNetConnectFailed);
    // Owners close their connection after an error: the next one opens in the next frame, out of their reach.
    if (m_queued)
        Engine::Scheduler::Get().After(this, kQueuedTimer, 0.0f, [this] { SendQueued(); });
}

void PayRegisterNet::SendQueued()
{
    // Taking and clearing the flag in one step lets each queued text start once, whether
    // OnTerminate or the timer of OnError gets here first. Abandon stops a waiting start by
    // clearing the same flag.
    if (!std::exchange(m_queued, false))
        return;
    Engine::Scheduler::Get().Cancel(this, kQueuedTimer);
    SendNetData(m_queuedShowsFailure);
}

void PayRegisterNet::closeSocket()
{
    // Not Disconnect, which would also forget the game session's login requests.
    if (CNetMgr* net = CNetMgr::PeekInstance(); net && m_session)
        net->CloseConnection(m_session);
}

void PayRegisterNet::Abandon()
{
    // Both flags fall before the connection is closed, so that its end neither shows a message nor
    // starts the queued request.
    m_showFailure = false;
    m_queued = false;
    closeSocket();
}

bool PayRegisterNet::SetCheckCode(const char* frame, int length)
{
    // A greeting starts with the bytes 0A 00 00 00 00 00: its own length of 10, then the mark 0;
    // the last four bytes are the code. The length is tested first, so the reads stay inside the
    // frame.
    if (length < kHeaderSize || ReadLittleEndian<uint32_t>(frame) != uint32_t{kHeaderSize} ||
        ReadLittleEndian<uint16_t>(frame + 4) != kCheckCodeMark)
        return false;
    m_checkCode.assign(frame, kHeaderSize);
    return true;
}

void PayRegisterNet::SendData()
{
    // From here on SendNetData queues instead of relying on this connection.
    m_awaitingCheckCode = false;
    const std::string frame = package(m_requestText);
    m_frameLength = static_cast<int>(frame.size());
    if (m_session)
        CNetMgr::GetInstance()->SendPayOrRegData(m_session, frame.data(), m_frameLength);
    m_checkCode.clear();
    // A text meant for the next connection must be written after this point, since it is emptied
    // here.
    m_requestText.clear();
    m_frameLength = 0;
}

// A payload of 24 bytes gives a frame of 34: the length field 22 00 00 00, two bytes of request
// type, four of check code, then the payload. The length counts itself.
std::string PayRegisterNet::package(const std::string& text) const
{
    const std::string payload = encrypt(text);
    std::string frame;
    frame.reserve(kHeaderSize + payload.size());
    AppendLittleEndian(frame, static_cast<uint32_t>(kHeaderSize + payload.size()));
    AppendLittleEndian(frame, m_requestType);
    // Without a kept greeting four zero bytes take the code's place, so the payload still starts
    // at byte 10.
    if (m_checkCode.size() == size_t{kHeaderSize})
        frame.append(m_checkCode, kCheckCodeOffset, kHeaderSize - kCheckCodeOffset);
    else
        frame.append(kHeaderSize - kCheckCodeOffset, '\0');
    return frame + payload;
}

std::string PayRegisterNet::encrypt(const std::string& text)
{
    // Going through c_str() ends the text at its first zero byte.
    return CSettingCrypt::EnCrypt(std::string_view(text.c_str()), KeySettings::GetInstance()->m_paySocketKey);
}

void PayRegisterNet::parse(const char* frame, int length)
{
    // These three are emptied even if the reply turns out unreadable; the other members keep what
    // an earlier reply left.
    m_openId.clear();
    m_accessToken.clear();
    m_unionId.clear();
    // Exactly six bytes are a bare header with no JSON behind it, hence "<=".
    if (length <= kReplyHeaderSize) {
        RDLog("error");
        return;
    }
    if (!ReadReply(std::string_view(frame + kReplyHeaderSize, length - kReplyHeaderSize)))
        RDLog("parse bonus json error");
}

bool PayRegisterNet::ReadReply(std::string_view json)
{
    const std::optional<Json::Value> root = ParseObject(json);
    if (!root)
        return false;

    // Everything is read before anything is kept, so that a reply with one bad value changes nothing.
    std::optional<std::string> state, message, data, authToken, orderId, busText;
    if (!ReadText(*root, "state", state) || !ReadText(*root, "msg", message) || !ReadText(*root, "data", data) ||
        !ReadText(*root, "authtoken", authToken) || !ReadText(*root, "busdata", busText))
        return false;
    int stateValue = kNoState;
    if (state) {
        // The whole text must be a number: "1" gives 1, while "1x" and the empty text of a null
        // refuse the reply.
        const auto [end, error] = std::from_chars(state->data(), state->data() + state->size(), stateValue);
        if (error != std::errc() || end != state->data() + state->size())
            return false;
    }
    std::optional<std::string> userId;
    // Read for a successful reply only, so odd values under these keys cannot spoil a refusal's
    // message.
    if (stateValue == kStateSuccess) {
        if (!ReadText(*root, "orderid", orderId))
            return false;
        if (root->isMember("userid")) {
            const Json::Value& id = (*root)["userid"];
            if (!id.isUInt64())
                return false;
            userId = std::to_string(id.asUInt64());
        }
    }
    std::optional<std::string> busMembers[6];
    // The position ties a key to its slot in busMembers and to its target in busTargets: the two
    // lists must keep the same order, and index 2 must stay "unionid".
    constexpr const char* kBusKeys[] = {"access_token", "openid", "unionid", "nickname", "logintoken", "token"};
    // "busdata" is JSON inside a JSON string. If it does not hold an object, its members are
    // skipped and the rest of the reply still counts.
    if (const std::optional<Json::Value> bus = busText ? ParseObject(*busText) : std::nullopt) {
        for (size_t i = 0; i < std::size(kBusKeys); ++i) {
            if (!ReadText(*bus, kBusKeys[i], busMembers[i]))
                return false;
        }
    }

    const auto keep = [](std::optional<std::string>& from, std::string& to) {
        if (from)
            to = std::move(*from);
    };
    if (state)
        m_state = stateValue;
    keep(message, m_message);
    keep(userId, m_userId);
    keep(orderId, m_orderId);
    keep(data, m_data);
    keep(authToken, m_authToken);
    std::string* const busTargets[] = {&m_accessToken, &m_openId, &m_unionId, &m_nickname, &m_loginToken, &m_token};
    for (size_t i = 0; i < std::size(kBusKeys); ++i)
        keep(busMembers[i], *busTargets[i]);
    if (busMembers[2])
        GameStatus::GetInstance()->m_unionId = m_unionId;
    return true;
}
