/*
 * Keeps the two maps of mail headers in step with what the player does and what the server
 * answers. Requests go out through CNetMgr; opening and deleting also change the local maps at
 * once, without waiting for an answer. Arriving headers are merged into one map, then shown in the
 * list window and passed to the scripts. Windows are looked up at each use and skipped when not
 * open.
 */
#include "Classes/DataMgr/CMailDataMgr.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/MailMessages.h"

using Proto::MAIL_HEADER_INFO;

void CMailDataMgr::OpenMail(uint64_t id)
{
    auto request = MakeMessage<Proto::MailOpenReq>();
    request.mailGuid = id;
    CNetMgr::GetInstance()->SendPkg(request);
    MarkRead(id);
}

// Only sends the request; the header keeps its attachment flag until DelAttach is called.
void CMailDataMgr::TakeAttachment(uint64_t id, uint8_t attachment)
{
    auto request = MakeMessage<Proto::MailAttachmentGetReq>();
    request.mailGuid = id;
    request.attachment = attachment;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CMailDataMgr::DeleteMail(uint64_t id)
{
    auto request = MakeMessage<Proto::MailDeleteReq>();
    request.mailGuid = id;
    CNetMgr::GetInstance()->SendPkg(request);
    DelMail(id);
}

void CMailDataMgr::ReceiveMails(std::span<const Proto::MAIL_HEADER_INFO> headers)
{
    // An empty answer has no header to tell its kind: it answers the last question.
    const uint8_t kind = headers.empty() ? m_askedKind : headers.front().fromPlayer;
    // Headers are merged by mail id: a known id is overwritten, flags included, and mails absent
    // from the answer stay.
    MailHeaders& mails = MapOf(kind);
    for (const Proto::MAIL_HEADER_INFO& header : headers)
        mails[header.mailGuid] = header;
    if (auto* window = GUIFormManager::GetInstance()->Get<MailListWnd>())
        window->UpdateUI(mails);
    TellLua();
}

void CMailDataMgr::TellLua() const
{
    CLuaValue mails = CLuaValue::EmptyTable();
    int row = 0;
    // Both kinds go into one Lua list numbered from 1, system mail first: with two system mails,
    // the first player mail is row 3. Looping over pointers avoids copying the maps.
    for (const MailHeaders* kind : {&m_systemMails, &m_playerMails}) {
        for (const auto& [id, header] : *kind) {
            mails[++row] = LuaList(
                id, Tools::GetTimeStrWithFormat(header.sendTime, "%Y-%m-%d"), Tools::GetTimeDesc(header.param1),
                StringHelper::convertGBKToUTF8(header.text1.View(), true), header.Has(MAIL_HEADER_INFO::kUnread));
        }
    }
    OnGameLuaEvent(LuaEvent::MailList, mails);
}

void CMailDataMgr::RefreshMails(uint8_t kind)
{
    // Must be remembered, because an empty answer carries no header to tell its kind.
    m_askedKind = kind;
    const MailHeaders& mails = GetMails(kind);
    auto request = MakeMessage<Proto::MaillistReq>();
    request.param1 = kind;
    // The map is sorted by id, so its last key is the highest held: with mails 5 and 9 it sends 9,
    // with none 0.
    request.param2 = mails.empty() ? 0 : mails.rbegin()->first;
    CNetMgr::GetInstance()->SendPkg(request);
}

const Proto::MAIL_HEADER_INFO* CMailDataMgr::GetMailHeader(uint64_t id) const
{
    for (const MailHeaders* kind : {&m_systemMails, &m_playerMails}) {
        if (const auto found = kind->find(id); found != kind->end())
            return &found->second;
    }
    return nullptr;
}

Proto::MAIL_HEADER_INFO* CMailDataMgr::FindHeader(uint64_t id)
{
    return const_cast<Proto::MAIL_HEADER_INFO*>(GetMailHeader(id));
}

void CMailDataMgr::MarkRead(uint64_t id)
{
    Proto::MAIL_HEADER_INFO* header = FindHeader(id);
    if (!header)
        return;
    header->param2 &= ~MAIL_HEADER_INFO::kUnread;
    // The list window is given the map that holds this mail, since the id alone does not tell the
    // kind.
    if (auto* window = GUIFormManager::GetInstance()->Get<MailListWnd>())
        window->UpdateUI(m_systemMails.contains(id) ? m_systemMails : m_playerMails);
}

void CMailDataMgr::DelAttach(uint64_t id, uint8_t index)
{
    Proto::MAIL_HEADER_INFO* header = FindHeader(id);
    const uint32_t flag = MAIL_HEADER_INFO::FlagOf(index);
    // A zero flag means that the index has no attachment bit, so there is nothing to clear.
    if (!header || flag == 0)
        return;
    header->param2 &= ~flag;
    if (auto* window = GUIFormManager::GetInstance()->Get<MailWnd>())
        window->UpdateUI();
}

void CMailDataMgr::DelMail(uint64_t id)
{
    // Erasing an id that a map lacks does nothing, so both are tried. Header pointers to this mail
    // are invalid afterwards.
    m_systemMails.erase(id);
    m_playerMails.erase(id);
}

void CMailDataMgr::ClearData()
{
    m_systemMails.clear();
    m_playerMails.clear();
    m_askedKind = Proto::MAIL_HEADER_INFO::kSystemMail;
}
