#include "Classes/DataMgr/CMailDataMgr.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/MailMessages.h"

namespace {

constexpr uint8_t kLastAttachment = 8;

}  // namespace

void CMailDataMgr::ReceiveMails(std::span<const Proto::MAIL_HEADER_INFO> headers)
{
    if (headers.empty())
        return;
    const uint8_t kind = headers.front().fromPlayer;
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
    for (const MailHeaders* kind : {&m_systemMails, &m_playerMails}) {
        for (const auto& [id, header] : *kind) {
            mails[++row] =
                LuaList(id, Tools::GetTimeStrWithFormat(header.sendTime, "%Y-%m-%d"), Tools::GetTimeDesc(header.param1),
                        StringHelper::convertGBKToUTF8(header.text1.View(), true), (header.param2 & kUnread) != 0);
        }
    }
    OnGameLuaEvent(LuaEvent::MailList, mails);
}

void CMailDataMgr::RefreshMails(uint8_t kind)
{
    const MailHeaders& mails = GetMails(kind);
    auto request = MakeMessage<Proto::MaillistReq>();
    request.param1 = kind;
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
    header->param2 &= ~kUnread;
    if (auto* window = GUIFormManager::GetInstance()->Get<MailListWnd>())
        window->UpdateUI(GetMails(m_systemMails.contains(id) ? 0 : 1));
}

void CMailDataMgr::DelAttach(uint64_t id, uint8_t index)
{
    Proto::MAIL_HEADER_INFO* header = FindHeader(id);
    if (!header || index < 1 || index > kLastAttachment)
        return;
    header->param2 &= ~(1u << index);
    if (auto* window = GUIFormManager::GetInstance()->Get<MailWnd>())
        window->UpdateUI();
}

void CMailDataMgr::DelMail(uint64_t id)
{
    m_systemMails.erase(id);
    m_playerMails.erase(id);
}

void CMailDataMgr::ClearData()
{
    m_systemMails.clear();
    m_playerMails.clear();
}
