// One request to the payment and account services: a short connection of its own to the payment gate, which greets
// with a check code, takes one enciphered request and answers with plain JSON. The account and pay requests build on
// it; the window or handler that owns one passes it the events of its connection.
#pragma once

#include "Network/Transport/ISessionManager.h"

#include <cstdint>
#include <string>
#include <string_view>

class IPayListener;

class PayRegisterNet {
public:
    static constexpr int kHeaderSize = 10;
    static constexpr int kReplyHeaderSize = 6;
    static constexpr int kNoState = -1;
    static constexpr int kStateSuccess = 1;

    /// Which services' failure text a socket that cannot be opened shows.
    enum Kind : int { kNoKind = 0, kAccountKind = 1, kPayKind = 2 };

    /// The connection's events are the owner's, who hands them on here.
    explicit PayRegisterNet(IPayListener& owner);
    ~PayRegisterNet();
    PayRegisterNet(const PayRegisterNet&) = delete;
    PayRegisterNet& operator=(const PayRegisterNet&) = delete;

    /// Forgets the last reply's state, message and data. Owners call it before a request and after reading a reply.
    void init();
    /// Starts the request in m_requestText, unless a connection is open already: then the text that is pending when
    /// its check code arrives goes out, or, once its request has gone, the text goes out on a connection of its own
    /// when that one has ended. Without a chosen gate nothing starts; the text stays pending.
    bool SendNetData(bool showFailure);

    void OnEstablish(SessionHandle session) { SetConnectSession(session); }
    void SetConnectSession(SessionHandle session);
    /// A whole frame, with its length field; frames of other connections are ignored.
    void OnRecv(SessionHandle session, const char* frame, int length);
    void OnTerminate(SessionHandle session);
    void OnError(SessionHandle session, int code, int status);
    void closeSocket();
    /// Closes the connection without telling the player, for an owner that has stopped waiting.
    void Abandon();

    bool SetCheckCode(const char* frame, int length);
    void SendData();
    /// The request frame: length, request type, check code, then the enciphered text.
    std::string package(const std::string& text) const;
    /// Base64 of the DES envelope under the socket key.
    static std::string encrypt(const std::string& text);
    void parse(const char* frame, int length);

    /// The reply's message in UTF-8 or, when it has none, a text that says the answer could not be read.
    std::string ReplyText() const;

    SessionHandle GetSession() const { return m_session; }

    // The request
    std::string m_requestText;
    uint16_t m_requestType = 0;
    int m_kind = kNoKind;

    // The reply. A key that a reply lacks leaves its member as it was.
    bool m_replyReceived = false;
    int m_state = kNoState;
    std::string m_message;  // GBK
    std::string m_data;
    std::string m_accessToken;
    std::string m_openId;
    std::string m_unionId;
    std::string m_nickname;
    std::string m_authToken;
    std::string m_loginToken;
    std::string m_token;
    std::string m_userId;  // decimal
    std::string m_orderId;

private:
    /// False, with no member changed from here on, when a value has a type other than the one that it must have.
    bool ReadReply(std::string_view json);
    /// The connection ended, or gave up, before a reply came; tells the player when the request asked for that.
    void OnLost(bool connected);
    /// Starts the request that waited for the last connection to end.
    void SendQueued();

    /// Longer than the waits of the owners that give up by themselves, and tell the player so.
    static constexpr float kReplyLimitSeconds = 15.0f;

    IPayListener& m_owner;
    SessionHandle m_session = nullptr;
    bool m_awaitingCheckCode = false;
    bool m_showFailure = true;
    bool m_answered = false;  // the held connection has brought its reply
    bool m_queued = false;    // a request waits for the held connection to end
    bool m_queuedShowsFailure = true;
    std::string m_checkCode;
    int m_frameLength = 0;
};
