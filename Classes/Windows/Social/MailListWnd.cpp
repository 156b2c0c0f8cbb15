/*
 * Shows one page of mail headers and acts on the selected row. A tab tap goes through ShowKind,
 * which draws what the store holds and then asks it for newer mail; paging and deleting come back
 * through Redraw. These paths meet in UpdateUI(mails), which sets the kind, fills the list and
 * records the ids of its rows. Opening and deleting find their mail through those ids, so the list
 * and m_shownMails must change together.
 */
#include "Classes/Windows/Social/MailListWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/ListColumns.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include <iterator>

namespace {

using Proto::MAIL_HEADER_INFO;

constexpr int kTextDeleteAll = 132;
constexpr int kTextDeleteOne = 133;
constexpr int kUnreadColor = 6;
constexpr int kReadColor = 0;
constexpr int kColumns[] = {0, 72, 250, 372};
constexpr int kRowOffset = 15;
constexpr RDPoint kPlace{108, 80};
constexpr int kTextNoMail = 11100;
constexpr int kTextNoWriting = 11141;

/// The tab of each kind of mail.
constexpr std::pair<const char*, uint8_t> kTabs[] = {
    {"GUI_1", MAIL_HEADER_INFO::kPlayerMail},
    {"GUI_BTN_SYS", MAIL_HEADER_INFO::kSystemMail},
};

}  // namespace

MailListWnd::MailListWnd(const std::string& name) : BackdropWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("MailListWnd"))
        Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);
    else
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    KeepOwnSize();

    // The tab of the kind shown is the active one.
    for (const auto& [tab, kind] : kTabs)
        OnTap(tab, [this, kind] { ShowKind(kind); });
    // Four edges for the four texts that UpdateUI adds to a row; they are set before the Redraw
    // below adds the first rows.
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
    m_pager.Bind(*this,
                 {.previous = "GUI_PREV",
                  .next = "GUI_NEXT",
                  .label = "GUI_PAGE",
                  .format = "%d/%d",
                  .empty = "1/1",
                  .labelFlags = RDWnd2DEditCL::kCenterHorizontally,
                  .notice = "GUI_EMPTY",
                  .noticeText = Text(kTextNoMail)},
                 [this] { Redraw(); });
    SetChildUtf8("GUI_WRITE_NOTE", Text(kTextNoWriting));
    Redraw();
}

MailListWnd::~MailListWnd() = default;

RDWnd2DListBoxCL* MailListWnd::GetList() const
{
    return Child<RDWnd2DListBoxCL>("GUI_LIST_MAIL");
}

void MailListWnd::UpdateUI()
{
    CMailDataMgr::GetInstance()->RefreshMails(m_kind);
}

// The first call sets m_kind, which the second reads for its request; the other way round, the
// store would be asked for the kind of the tab just left.
void MailListWnd::ShowKind(uint8_t kind)
{
    UpdateUI(CMailDataMgr::GetInstance()->GetMails(kind));
    UpdateUI();
}

void MailListWnd::UpdateUI(const MailHeaders& mails)
{
    RDWnd2DListBoxCL* list = GetList();
    if (!list || !Child("GUI_PREV") || !Child("GUI_NEXT"))
        return;
    // The store tells the kind from the map, so callers need not set m_kind first, but they must
    // pass one of the store's own maps.
    m_kind = CMailDataMgr::GetInstance()->KindOf(mails);
    for (const auto& [tab, kind] : kTabs) {
        if (auto* button = Child<RDWnd2DButtonCL>(tab))
            button->SetIsActivePageBtn(kind == m_kind);
    }
    SetChildVisible("GUI_WRITE_NOTE", m_kind == MAIL_HEADER_INFO::kPlayerMail);
    // Row n of the list is entry n of m_shownMails: both are emptied here, and both gain one entry
    // per mail in the loop below.
    list->Clear();
    m_shownMails.clear();

    // The count goes in before First and End are read, so that the page fits this map. With First
    // at 10, the walk from the back skips the ten highest ids and starts at the eleventh.
    m_pager.SetCount(static_cast<int>(mails.size()));
    // The newest first: entry 0 is the highest id.
    auto mail = mails.rbegin();
    std::advance(mail, m_pager.First());
    for (int entry = m_pager.First(); entry < m_pager.End(); ++entry, ++mail) {
        const MAIL_HEADER_INFO& header = mail->second;
        const RDColor color = RDColor::COLORTABLE[header.Has(MAIL_HEADER_INFO::kUnread) ? kUnreadColor : kReadColor];
        // Each text fills the next cell of the row, in GBK, as the list draws it; the sender comes from the server so.
        list->ListAddString(header.fromPlayer != 0 ? GbkWording("玩家") : GbkWording("系统"), color);
        list->ListAddString(header.text1.Str(), color);
        list->ListAddString(Tools::GetTimeStrWithFormat(header.sendTime, "%Y-%m-%d"), color);
        list->ListAddString(Tools::GetTimeDesc(header.param1), color);
        m_shownMails.push_back(mail->first);
    }
    // On an empty page they would do nothing: they show so.
    for (const char* button : {"GUI_OPEN", "GUI_DELETE", "GUI_DELALL"})
        SetChildEnable(button, !m_shownMails.empty());
}

void MailListWnd::Redraw()
{
    UpdateUI(CMailDataMgr::GetInstance()->GetMails(m_kind));
}

// Gives 0 when the list is missing, nothing is selected or the row lies past the page, and the
// callers take 0 as no mail.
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
    CMailDataMgr::GetInstance()->OpenMail(id);
}

void MailListWnd::DeleteMail()
{
    const uint64_t id = SelectedMail();
    if (id == 0)
        return;
    CMailDataMgr::GetInstance()->DeleteMail(id);
    Redraw();
}

void MailListWnd::DeleteAllMail()
{
    // Walks a copy, because a change in the store can redraw this window during the loop, and a
    // redraw clears m_shownMails. The ids are those of the page shown, so with 23 mails the first
    // page deletes ten and leaves thirteen.
    for (const uint64_t id : std::vector(m_shownMails))
        CMailDataMgr::GetInstance()->DeleteMail(id);
    Redraw();
}
