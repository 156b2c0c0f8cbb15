/*
 * Keeps copies of package items in a fixed row of slots and carries the player's confirmed choice
 * to the server as a script form. Items come in through a tap on a cell or through MoveItemIn, and
 * both routes put a marker on a copy that tells where it is offered. Place, Empty and RefreshCount
 * then change the slot models, which the cells show. A form made by MakeForm travels inside the
 * box of ConfirmForm, is fetched by FormOf in the answer handler and leaves through SendForm. The
 * constructor opens the window's item kind with GUIFormManager, and the destructor closes it.
 */
#include "Classes/Windows/Item/RefineWnd.h"

#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"

namespace {

std::string CellName(int slot)
{
    return Format("Item%d", slot);
}

}  // namespace

RefineWnd::RefineWnd(const std::string& name, int kind, int slots, Taps taps)
    : GameWnd(name), ItemWindowBase(kind, this), m_pItemData(static_cast<size_t>(slots))
{
    PlayOpenAndCloseSounds();
    Build();
    // Not through Tools::ModifyWndProperty, whose update would close the window before a free form can untie it.
    SetMoveWithLBM();
    SetIsESCClose(true);
    AddFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    for (int slot = 0; slot < slots; ++slot) {
        ItemGUIDataCL& model = m_pItemData[static_cast<size_t>(slot)];
        // Set for an empty slot too. Place and Empty set it again, because they overwrite or clear
        // the whole model.
        model.m_bFilled = true;
        auto* cell = Child<RDItemCtrlCL>(CellName(slot));
        // A layout may lack a cell; its slot then exists without one.
        if (!cell)
            continue;
        // The slot number travels in the window parameter, from which both button handlers read it
        // back.
        cell->SetWndParam(static_cast<uint32_t>(slot));
        cell->SetRBtnUse(false);
        cell->SetDBLBtnUse(false);
        // The cell gets the slot's address once, and later changes touch only the model. The
        // vector must therefore keep the size given at construction, as a reallocation would leave
        // the cells with stale pointers.
        cell->SetItemInfo(&model);
        if (taps == Taps::kSlots)
            OnTap(CellName(slot), &RefineWnd::Item_OnLButtonUp);
        if (taps != Taps::kNone)
            Bind(CellName(slot), WndEvent::RButtonUp, &RefineWnd::Item_OnRButtonUp);
    }
    GUIFormManager::GetInstance()->OpenItemWindow(kind);
}

RefineWnd::~RefineWnd()
{
    // Either manager may be absent by now, so each is peeked at and tested instead of being
    // fetched with GetInstance.
    if (GameItemData* store = GameItemData::PeekInstance())
        store->InvalidateGUIData();
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(GetItemWindowKind());
}

int RefineWnd::NeededGrade(int level)
{
    // Level 7 gives 6 / 3 = 2. Level 13 gives 4, which the clamp lowers to 3, and level 0 gives 0
    // because the division truncates towards zero.
    return std::clamp((level - 1) / 3, 0, kTopGrade);
}

RefineWnd::PreparedForm RefineWnd::MakeForm(std::string_view utf8Name, const std::vector<std::string>& params,
                                            std::string_view function)
{
    std::vector<FormParam> texts;
    for (const std::string& text : params)
        texts.push_back({Proto::kFormParamText, text});
    return MakeScriptForm(utf8Name, texts, function);
}

void RefineWnd::SendForm(const Proto::SubmitForm& form)
{
    CNetMgr::GetInstance()->SendSubmitForm(form);
}

// Null comes back when the event's window is no message box, or when the box holds another kind of
// parameter, an empty pointer or a different message. The result shares ownership with the box, so
// the form outlives it. The const cast undoes the const that ConfirmForm added for storage.
RefineWnd::PreparedForm RefineWnd::FormOf(const EventDataD& event)
{
    const auto* box = dynamic_cast<const MessageBoxCL*>(event.m_pWnd);
    const auto* held = box ? std::get_if<std::shared_ptr<const Proto::Message>>(&box->GetMessageParam()) : nullptr;
    if (!held || !*held || !Proto::IsMessage<Proto::SubmitForm>(**held))
        return nullptr;
    return std::const_pointer_cast<Proto::SubmitForm>(std::static_pointer_cast<const Proto::SubmitForm>(*held));
}

void RefineWnd::GetItemGUID(std::list<uint64_t>& guids) const
{
    guids.clear();
    for (const ItemGUIDataCL& slot : m_pItemData) {
        if (slot.m_nGUID != 0)
            guids.push_back(slot.m_nGUID);
    }
}

std::vector<uint64_t> RefineWnd::GetHeldItems() const
{
    std::list<uint64_t> guids;
    GetItemGUID(guids);
    return {guids.begin(), guids.end()};
}

int RefineWnd::OnActiveM(bool active)
{
    if (active && RoutesOnActivation())
        GUIFormManager::GetInstance()->ActiveItemWindow(GetItemWindowKind());
    return GameWnd::OnActiveM(active);
}

void RefineWnd::UpDatedataM()
{
    // Closing here only marks the window; it goes at the end of the frame, and a second close does nothing.
    if (!StaysWithoutNpc() && !GUIPublicApi::GetInstance()->CheckShowNPCWndForm())
        CloseM();
    GameWnd::UpDatedataM();
}

void RefineWnd::Item_OnLButtonUp(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    // A copy is marked with the tapped slot, so the item under the pointer keeps its own marker.
    ItemGUIDataCL offered(MouseManagerCL::GetInstance()->GetMouseGUIItemData());
    offered.m_nMarker = static_cast<int16_t>(event.m_pWnd->GetWndParam());
    Item_MoveIn(&offered);
}

void RefineWnd::Item_OnRButtonUp(EventDataD& event)
{
    // A missing window becomes -1 and fails the range test; an index out of range would make the
    // at() behind Empty throw.
    const int slot = event.m_pWnd ? static_cast<int>(event.m_pWnd->GetWndParam()) : -1;
    if (slot < 0 || slot >= SlotCount())
        return;
    ClearSlot(slot);
    UpdataProperty();
    GameItemData::GetInstance()->InvalidateGUIData();
}

const Proto::ITEM_INFO* RefineWnd::InfoOf(int slot) const
{
    const ItemGUIDataCL& model = Slot(slot);
    return model.m_nGUID != 0 ? GameItemData::GetInstance()->GetItemInfoByIDNoTemp(model.m_nGUID) : nullptr;
}

void RefineWnd::UpdateIcons()
{
    Tools::UpdateItemGUIDataIconArray(m_pItemData.data(), SlotCount());
}

const DATA::Item* RefineWnd::DataOf(int slot) const
{
    return IsEmpty(slot) ? nullptr : DBManager::GetInstance()->GetItemData(Slot(slot).m_nConfigID);
}

void RefineWnd::Place(int slot, const ItemGUIData& item)
{
    ItemGUIDataCL& model = m_pItemData.at(static_cast<size_t>(slot));
    model = item;
    model.m_bFilled = true;
    // The marker told where the item was offered; once the item is in a slot it has no more
    // meaning and is reset.
    model.m_nMarker = -1;
    MouseManagerCL::GetInstance()->PutMouseGUIItem(&item);
}

void RefineWnd::Empty(int slot)
{
    ItemGUIDataCL& model = m_pItemData.at(static_cast<size_t>(slot));
    model.ClearData();
    model.m_bFilled = true;
}

void RefineWnd::RefreshCount(int slot)
{
    if (IsEmpty(slot))
        return;
    // A record that is gone and one with amount 0 are treated alike. A stack that shrank from 5 to
    // 3 stays in its slot and shows 3.
    const Proto::ITEM_INFO* info = InfoOf(slot);
    if (!info || info->amount == 0)
        return Empty(slot);
    m_pItemData.at(static_cast<size_t>(slot)).m_nCount = info->amount;
}

int RefineWnd::MoveItemIn(ItemGUIData* item)
{
    // The search for a free slot comes first, so an item without a place is refused before its
    // table entry is looked up.
    if (FreeIndexFor(item) == -1)
        return kMoveRefused;
    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
    return itemTemplate ? HandOn(*item, MarkerOf(*itemTemplate)) : kMoveTaken;
}

int16_t RefineWnd::MarkerOf(const DATA::Item& item) const
{
    return item.type;
}

void RefineWnd::Notice(int number)
{
    NoticeText(GbkText(number));
}

void RefineWnd::NoticeText(const std::string& text)
{
    // The refusal is noted in the original GBK; only the box gets the text as UTF-8.
    NoteRefusal(text);
    MessageBoxCL::Show(StringHelper::convertGBKToUTF8(text, true));
}

MessageBoxCL* RefineWnd::ConfirmForm(const std::string& text, PreparedForm form, EventHandler answer)
{
    MessageBoxCL* box =
        MessageBoxCL::Show(StringHelper::convertGBKToUTF8(text, true), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
    // The stored pointer shares the form's reference count and merely views it as a plain message.
    // Without a form nothing is stored, and FormOf finds none.
    if (form)
        box->SetMessageParam(std::shared_ptr<const Proto::Message>(form, form.get()));
    // The handler is copied for OK and moved for Cancel; in the other order OK would receive an
    // emptied one. As both buttons run it, it has to tell them apart by the event.
    box->SetOnCloseOK(answer);
    box->SetOnCloseCancel(std::move(answer));
    return box;
}

std::string RefineWnd::SiteParam(int slot) const
{
    const Proto::ITEM_INFO* info = InfoOf(slot);
    // Without a record the parameter is empty text. The position is widened to int to match the
    // format, so 12 becomes "12".
    return info ? Format("%d", int{info->position}) : std::string();
}
