// The headers of the own player's mail, system mail (kind 0) and player mail apart, for the mail windows and the
// scripts. The social server fills it with MaillistAck; the windows ask it for newer mail.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/MailRecords.h"

#include <cstdint>
#include <map>
#include <span>

using MailHeaders = std::map<uint64_t, Proto::MAIL_HEADER_INFO>;

class CMailDataMgr : public T_Singleton<CMailDataMgr> {
public:
    // The flag bits of a header.
    static constexpr uint32_t kUnread = 1;
    static constexpr uint32_t kGold = 2;
    static constexpr uint32_t kYuanbao = 4;
    static constexpr uint32_t kFirstItem = 8;  // then one bit for each of the five items
    static constexpr uint32_t kThirdValue = 256;
    static constexpr int kMaxItems = 5;

    /// The kind of the first header decides the map of all of them. Refreshes the list window and tells Lua.
    void ReceiveMails(std::span<const Proto::MAIL_HEADER_INFO> headers);
    /// Asks for the mail of that kind newer than the newest held.
    void RefreshMails(uint8_t kind);

    /// Null when neither kind holds it.
    const Proto::MAIL_HEADER_INFO* GetMailHeader(uint64_t id) const;
    const MailHeaders& GetMails(uint8_t kind) const { return kind == 0 ? m_systemMails : m_playerMails; }
    void MarkRead(uint64_t id);
    /// Clears flag bit `index` (1 gold, 2 yuanbao, 3 to 7 the items, 8 the third value) and refreshes the mail window.
    void DelAttach(uint64_t id, uint8_t index);
    void DelMail(uint64_t id);
    void ClearData();

private:
    Proto::MAIL_HEADER_INFO* FindHeader(uint64_t id);
    MailHeaders& MapOf(uint8_t kind) { return kind == 0 ? m_systemMails : m_playerMails; }
    void TellLua() const;

    MailHeaders m_systemMails;
    MailHeaders m_playerMails;
};
