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
    // The requests, for the windows and the scripts alike.

    /// Asks for the mail's body, and counts it as read at once.
    void OpenMail(uint64_t id);
    /// Asks for one attachment, by its MailAttachment number; the answer clears its flag.
    void TakeAttachment(uint64_t id, uint8_t attachment);
    /// Asks the server to delete the mail, and forgets it at once.
    void DeleteMail(uint64_t id);

    /// The kind of the first header decides the map of all of them; an empty list answers the kind last asked for.
    /// Refreshes the list window and tells Lua.
    void ReceiveMails(std::span<const Proto::MAIL_HEADER_INFO> headers);
    /// Asks for the mail of that kind newer than the newest held.
    void RefreshMails(uint8_t kind);

    /// Null when neither kind holds it.
    const Proto::MAIL_HEADER_INFO* GetMailHeader(uint64_t id) const;
    const MailHeaders& GetMails(uint8_t kind) const
    {
        return kind == Proto::MAIL_HEADER_INFO::kSystemMail ? m_systemMails : m_playerMails;
    }
    /// The kind of the map, MAIL_HEADER_INFO::kSystemMail or kPlayerMail.
    uint8_t KindOf(const MailHeaders& mails) const
    {
        return &mails == &m_systemMails ? Proto::MAIL_HEADER_INFO::kSystemMail : Proto::MAIL_HEADER_INFO::kPlayerMail;
    }
    void MarkRead(uint64_t id);
    /// Clears the flag of attachment `index` (a MailAttachment number) and refreshes the mail window.
    void DelAttach(uint64_t id, uint8_t index);
    void DelMail(uint64_t id);
    void ClearData();

private:
    Proto::MAIL_HEADER_INFO* FindHeader(uint64_t id);
    MailHeaders& MapOf(uint8_t kind)
    {
        return kind == Proto::MAIL_HEADER_INFO::kSystemMail ? m_systemMails : m_playerMails;
    }
    void TellLua() const;

    MailHeaders m_systemMails;
    MailHeaders m_playerMails;
    uint8_t m_askedKind = Proto::MAIL_HEADER_INFO::kSystemMail;
};
