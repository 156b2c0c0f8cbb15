#include "Classes/Windows/Social/MailListWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/ListColumns.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include <algorithm>

namespace {

constexpr int kTextDeleteAll = 132;
constexpr int kTextDeleteOne = 133;
constexpr int kUnreadColor = 6;
constexpr int kReadColor = 0;
constexpr int kColumns[] = {0, 72, 250, 372};
constexpr int kRowOffset = 15;
constexpr RDPoint kPlace{108, 80};

void SendDelete(uint64_t id)
{
    auto request = MakeMessage<Proto::MailDeleteReq>();
    request.mailGuid = id;
    CNetMgr::GetInstance()->SendPkg(request);
    CMailDataMgr::GetInstance()->DelMail(id);
}

}  // namespace

MailListWnd::MailListWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("MailListWnd"))
        Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);
    else
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);

    if (auto* tab = Child<RDWnd2DButtonCL>("GUI_1"))
        tab->SetIsActivePageBtn(true);
    Child("GUI_BTN_SYS");  // a tab without a page of its own
    SetListColumns(GetList(), kColumns, kRowOffset);
    CloseOnTap("CLOSE");
    CloseOnTap("GUI_CLOSE");
    OnTap("GUI_OPEN", &MailListWnd::GUI_BTN_OPEN_OnLButtonUp);
    Bind("GUI_LIST_MAIL", WndEvent::LButtonDbClick, &MailListWnd::GUI_BTN_OPEN_OnLButtonUp);
    OnTap("GUI_DELETE", [this] {
        if (SelectedMail() != 0)
            MessageBoxCL::Ask(Text(kTextDeleteOne), [] {
                EventDataD ok(nullptr, 1);
                CMessageBoxDataMgr::GetInstance()->OnMailListWndDeleteMailOK(ok);
            });
    });
    OnTap("GUI_DELALL", [this] {
        if (!m_shownMails.empty())
            MessageBoxCL::Ask(Text(kTextDeleteAll), [] {
                EventDataD ok(nullptr, 1);
                CMessageBoxDataMgr::GetInstance()->OnMailListWndDeleteAllMailOK(ok);
            });
    });
    OnTap("GUI_PREV", &MailListWnd::GUI_BTN_PREV_OnLButtonUp);
    OnTap("GUI_NEXT", &MailListWnd::GUI_BTN_NEXT_OnLButtonUp);
    SetChildEnable("GUI_PREV", false);
    SetChildEnable("GUI_NEXT", false);
    MakeLabel("GUI_PAGE", RDWnd2DEditCL::kCenterHorizontally);
    Redraw();
}

MailListWnd::~MailListWnd() = default;

RDWnd2DListBoxCL* MailListWnd::GetList() const
{
    return Child<RDWnd2DListBoxCL>("GUI_LIST_MAIL");
}

void MailListWnd::UpdateUI()
{
    CMailDataMgr::GetInstance()->RefreshMails(0);
}

void MailListWnd::UpdateUI(const MailHeaders& mails)
{
    RDWnd2DListBoxCL* list = GetList();
    if (!list || !Child("GUI_PREV") || !Child("GUI_NEXT"))
        return;
    m_kind = &mails == &CMailDataMgr::GetInstance()->GetMails(1) ? 1 : 0;
    list->Clear();
    m_shownMails.clear();

    const int count = static_cast<int>(mails.size());
    const int pages = count > 0 ? (count - 1) / kRowsPerPage + 1 : 1;
    m_page = std::clamp(m_page, 0, pages - 1);
    SetChildEnable("GUI_PREV", m_page > 0);
    SetChildEnable("GUI_NEXT", m_page < pages - 1);
    SetChildText("GUI_PAGE", Format("%d/%d", m_page + 1, pages));

    int skip = m_page * kRowsPerPage;
    for (auto mail = mails.rbegin(); mail != mails.rend() && m_shownMails.size() < kRowsPerPage; ++mail) {
        if (skip > 0) {
            --skip;
            continue;
        }
        const Proto::MAIL_HEADER_INFO& header = mail->second;
        const RDColor color =
            RDColor::COLORTABLE[(header.param2 & CMailDataMgr::kUnread) != 0 ? kUnreadColor : kReadColor];
        // Each text fills the next cell of the row. The kind goes in as UTF-8: the drawing takes a text that reads as
        // UTF-8 for UTF-8, and the GBK bytes of "系统" happen to.
        list->ListAddString(header.fromPlayer != 0 ? "玩家" : "系统", color);
        list->ListAddString(header.text1.Str(), color);
        list->ListAddString(Tools::GetTimeStrWithFormat(header.sendTime, "%Y-%m-%d"), color);
        list->ListAddString(Tools::GetTimeDesc(header.param1), color);
        m_shownMails.push_back(mail->first);
    }
}

void MailListWnd::Redraw()
{
    UpdateUI(CMailDataMgr::GetInstance()->GetMails(m_kind));
}

uint64_t MailListWnd::SelectedMail() const
{
    const RDWnd2DListBoxCL* list = GetList();
    const int row = list ? list->GetCurSel().row : -1;
    return row >= 0 && row < static_cast<int>(m_shownMails.size()) ? m_shownMails[static_cast<size_t>(row)] : 0;
}

void MailListWnd::GUI_BTN_OPEN_OnLButtonUp()
{
    const uint64_t id = SelectedMail();
    if (id == 0)
        return;
    auto request = MakeMessage<Proto::MailOpenReq>();
    request.mailGuid = id;
    CNetMgr::GetInstance()->SendPkg(request);
    CMailDataMgr::GetInstance()->MarkRead(id);
}

void MailListWnd::DeleteMail()
{
    const uint64_t id = SelectedMail();
    if (id == 0)
        return;
    SendDelete(id);
    Redraw();
}

void MailListWnd::DeleteAllMail()
{
    for (const uint64_t id : std::vector(m_shownMails))
        SendDelete(id);
    Redraw();
}

void MailListWnd::GUI_BTN_PREV_OnLButtonUp()
{
    m_page = std::max(m_page - 1, 0);
    Redraw();
}

void MailListWnd::GUI_BTN_NEXT_OnLButtonUp()
{
    ++m_page;
    Redraw();
}
