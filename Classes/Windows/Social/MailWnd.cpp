/*
 * Shows one mail from two sources: the body kept here gives the text, amounts and items, and the
 * store's header gives the flags of what is still attached. A new mail replaces the body and then
 * draws; a later refresh draws the same body against the current flags, so something taken shows
 * as 0. Taps only send a request through TakeAttachment and leave the display as it is. The items
 * are lent to GameItemData while the mail is open, and ForgetItems takes them back before the next
 * mail or at the end.
 */
#include "Classes/Windows/Social/MailWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

using Proto::MAIL_HEADER_INFO;
using Proto::MailAttachment;

constexpr int kTextNoSender = 131;

std::string ItemCell(size_t index)
{
    return Format("ITEM%d", static_cast<int>(index));
}

}  // namespace

MailWnd::MailWnd(const std::string& name) : BackdropWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("MailWnd");
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    KeepOwnSize();
    CloseOnTap("CLOSE");
    CloseOnTap("CLOSE2");
    OnTap("DELETE", &MailWnd::GUI_BTN_DELETE_OnLButtonUp);
    OnTap("GETGOLD", [this] {
        // The label doubles as the guard: UpdateUI writes "0" there once the gold flag is gone,
        // and a tap then sends nothing.
        if (StringHelper::stringToInt(GetChildText("GUI_EDT_GOLD")) >= 1)
            TakeAttachment(MailAttachment::kGold);
    });
    OnTap("GETYUANBAO", [this] {
        if (StringHelper::stringToInt(GetChildText("GUI_EDT_YUANBAO")) >= 1)
            TakeAttachment(MailAttachment::kYuanbao);
    });
    MakeReadOnly("GUI_EDT_TEXT");
    for (const char* edit : {"GUI_EDT_SENDER", "GUI_EDT_GOLD", "GUI_EDT_YUANBAO"})
        MakeLabel(edit);
    // The index kept as the cell's parameter is what Item_OnLButtonUp turns back into an
    // attachment number. The slots sit in a fixed array, so the pointers given to the cells stay
    // valid as long as the window.
    for (size_t index = 0; index < m_cells.size(); ++index) {
        auto* cell = Child<RDItemCtrlCL>(ItemCell(index));
        if (!cell)
            continue;
        cell->SetWndParam(static_cast<int>(index));
        cell->SetRBtnUse(false);
        cell->SetCDEnable(false);
        cell->SetItemInfo(&m_cells[index]);
        Bind(ItemCell(index), WndEvent::LButtonUp, &MailWnd::Item_OnLButtonUp);
    }
}

MailWnd::~MailWnd()
{
    ForgetItems();
}

// Takes out by guid the items that UpdateUI put into the store. It goes by the current body and
// does nothing while m_mailId is 0, before the first mail.
void MailWnd::ForgetItems()
{
    // Peeks, since the window may outlive the store at the exit.
    GameItemData* store = GameItemData::PeekInstance();
    if (m_mailId == 0 || !store)
        return;
    for (const Proto::ITEM_INFO& item : m_body->items.View(m_body->itemCount))
        store->DelTempItem(item.itemGuid);
}

void MailWnd::UpdateUI(uint64_t mailId, const Proto::MAIL_BODY_INFO& body)
{
    // Must run before the body is replaced, since it reads the old item guids from there.
    ForgetItems();
    m_mailId = mailId;
    *m_body = body;
    UpdateUI();
}

void MailWnd::UpdateUI()
{
    // Without a header nothing tells what is still attached, so the window keeps what it shows.
    const Proto::MAIL_HEADER_INFO* header = CMailDataMgr::GetInstance()->GetMailHeader(m_mailId);
    if (!header)
        return;
    // Emptied first, because the text is appended and a refresh would otherwise show it twice.
    SetChildGbk("GUI_EDT_TEXT", "");
    if (auto* text = Child<RDWnd2DRichEditCL>("GUI_EDT_TEXT"))
        text->AppendGbkString(m_body->text.Str());
    SetChildUtf8("GUI_EDT_SENDER", header->text1.View().empty()
                                       ? Text(kTextNoSender)
                                       : StringHelper::convertGBKToUTF8(header->text1.View(), true));

    const bool hasGold = header->Has(MAIL_HEADER_INFO::kGold);
    SetChildGbk("GUI_EDT_GOLD", hasGold ? Format("%d", m_body->gold) : "0");
    SetChildEnable("GETGOLD", hasGold);
    const bool hasYuanbao = header->Has(MAIL_HEADER_INFO::kYuanbao);
    SetChildGbk("GUI_EDT_YUANBAO", hasYuanbao ? Format("%d", m_body->yuanbao) : "0");
    SetChildEnable("GETYUANBAO", hasYuanbao);

    // Cells beyond the body's count are hidden: with two items, cells 0 and 1 show and the rest do
    // not.
    const auto items = m_body->items.View(m_body->itemCount);
    for (size_t index = 0; index < m_cells.size(); ++index) {
        ItemGUIDataCL& slot = m_cells[index];
        slot.ClearData();
        SetChildVisible(ItemCell(index), index < items.size());
        if (index >= items.size())
            continue;
        Proto::ITEM_INFO& item = items[index];
        GameItemData::GetInstance()->AddTempItem(item);
        const bool attached = header->Has(MAIL_HEADER_INFO::ItemFlag(static_cast<int>(index)));
        slot.m_bFilled = true;
        slot.m_nGUID = item.itemGuid;
        slot.m_nConfigID = item.itemId;
        // A taken item keeps its cell and icon with a count of 0, which Item_OnLButtonUp reads as
        // nothing left to take.
        slot.m_nCount = attached ? item.amount : 0;
        if (const DATA::Item* data = DBManager::GetInstance()->GetItemData(item.itemId))
            slot.m_nIconID = data->icon;
        if (auto* cell = Child<RDItemCtrlCL>(ItemCell(index)))
            cell->SetItemInfo(&slot);
    }
}

void MailWnd::TakeAttachment(uint8_t attachment)
{
    CMailDataMgr::GetInstance()->TakeAttachment(m_mailId, attachment);
}

void MailWnd::Item_OnLButtonUp(EventDataD& event)
{
    auto* cell = dynamic_cast<RDItemCtrlCL*>(event.m_pWnd);
    const ItemGUIData* slot = cell ? cell->GetGUIInfo() : nullptr;
    if (!slot || slot->m_nCount == 0)
        return;
    TakeAttachment(MailAttachment::Item(static_cast<int>(cell->GetWndParam())));
}

void MailWnd::GUI_BTN_DELETE_OnLButtonUp()
{
    CMailDataMgr::GetInstance()->DeleteMail(m_mailId);
    // The list is redrawn with the kind it is showing, which need not be the kind of this mail.
    if (auto* list = GUIFormManager::GetInstance()->Get<MailListWnd>())
        list->UpdateUI(CMailDataMgr::GetInstance()->GetMails(list->GetKind()));
    CloseM();
}
