/*
 * Runs a bench with two slots, a mount in slot 0 and a scroll in slot 1, and sends both to the
 * server as a form. Item_MoveIn fills and empties the slots, and UpdataProperty then brings price,
 * icons and scroll count up to date. m_bMountEquip is set together with the mount and decides
 * whether Identify sends at once or asks first. Sending turns the Identify button off, and the end
 * of a result animation turns it on again.
 */
#include "Classes/Windows/Item/HorseIdentify.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint8_t kMountItemSubType = 16;
constexpr uint8_t kScrollSubType = 17;
constexpr RDColor kDescColor(0xff999426);

constexpr int kTextNotEnoughGold = 162;
constexpr int kTextNoMount = 166;
constexpr int kTextHeroItem = 167;
constexpr int kTextAskWorn = 168;
constexpr int kTextNoScroll = 169;
constexpr int kTextGold = 437;
/// The descriptions "Desc" to "Desc3".
constexpr int kDescTexts[] = {173, 172, 171, 170};
constexpr int kPackagePages = 5;

bool IsMountItem(const DATA::Item& data)
{
    return data.type == RefineWnd::kMaterialType && data.subType == kMountItemSubType;
}

}  // namespace

HorseIdentify::HorseIdentify(const std::string& name) : MountBench(name, kItemWndHorseIdentify)
{
    for (int line = 0; line < 4; ++line) {
        const std::string control = line == 0 ? std::string("Desc") : Format("Desc%d", line);
        MakeReadOnly(control);
        IgnoreTouches(control);
        if (auto* desc = Child<RDWnd2DRichEditCL>(control))
            desc->SetDefaultTextColor(kDescColor);
        SetChildUtf8(control, Text(kDescTexts[line]));
    }
    OnTap("Close1", &MountBench::Close_OnLButtonUp);
    OnTap("Identify", &HorseIdentify::Identify_OnLButtonUp);
    // Both result animations stay hidden and out of the way of touches until OnIdentifyResult
    // starts one.
    for (const char* animation : {"TX0", "TX1"}) {
        SetChildVisible(animation, false);
        IgnoreTouches(animation);
        SetChildEnable(animation, false);
    }
    UpdataProperty();
    EnableButton(true);
}

void HorseIdentify::HorseNotice(int number)
{
    // During HandOn this records the text as the reason of the refusal, so that a drag from the
    // bag does not add the general message about missing room.
    NoteRefusal(Text(number));
    MessageBoxCL* box = MessageBoxCL::Show(Text(number), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly, kBoxName);
    Tools::ModifyWndProperty(box, Tools::kWndEscCloses);
}

void HorseIdentify::EnableButton(bool enable)
{
    SetChildEnable("Identify", enable);
}

int16_t HorseIdentify::MarkerOf(const DATA::Item& item) const
{
    // Everything but a scroll gets marker 0, the mount's, and is then left to the mount check in
    // Item_MoveIn.
    return item.type == kMaterialType && item.subType == kScrollSubType ? 1 : 0;
}

void HorseIdentify::Item_MoveIn(ItemGUIData* item)
{
    if (IsHeroItem(item))
        return Notice(kTextHeroItem);
    const int position = PositionOf(item);
    if (IsPackageItem(item)) {
        const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
        const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        if (data && info) {
            if (position == 0) {
                // Either sort of mount will do here: the package item of subtype 16 or a mount
                // worn as equipment.
                if (!IsMountItem(*data) && !IsWornMount(*data)) {
                    // m_nPendingGUID is set when a mount is placed. While it is not 0, a wrong
                    // item is turned away without a notice.
                    if (m_nPendingGUID == 0)
                        HorseNotice(kTextNoMount);
                    return;
                }
                // Must change along with slot 0, since Identify picks the form's step by it.
                m_bMountEquip = IsWornMount(*data);
                Place(0, *item);
                m_nPendingGUID = item->m_nGUID;
            } else if (position == 1 && data->type == kMaterialType && data->subType == kScrollSubType) {
                Place(1, *item);
            }
        }
    } else if (position >= 0 && position < SlotCount()) {
        // An item that is not the package's comes from a slot, and moving it in again empties that
        // slot. The range check keeps a stray position from reaching Empty.
        Empty(position);
    }
    UpdataProperty();
    GameItemData::GetInstance()->InvalidateGUIData();
}

void HorseIdentify::UpdataProperty()
{
    if (!DBManager::GetInstance()->GetItemConfig() || !Child("Price"))
        return;
    ICanvas* canvas = RDGetUIManager()->GetCanvas();
    // An icon without a texture is replaced by the placeholder. Without a canvas nothing can be
    // checked, and the icon id stays.
    const auto showIcon = [canvas](ItemGUIDataCL& slot) {
        if (canvas && !canvas->IsTextureExist(slot.m_nIconID))
            slot.m_nIconID = kPlaceholderItemIcon;
    };
    if (ShowPrice(LuaHelp::GetHorseIdentifyGold(), " " + Text(kTextGold)))
        showIcon(MutableSlot(0));
    // A scroll that the item store no longer knows has no count to refresh, so its slot is emptied
    // instead.
    if (!InfoOf(1))
        return Empty(1);
    showIcon(MutableSlot(1));
    RefreshCount(1);
}

void HorseIdentify::Identify_OnLButtonUp(EventDataD&)
{
    if (IsEmpty(0))
        return HorseNotice(kTextNoMount);
    if (IsEmpty(1))
        return HorseNotice(kTextNoScroll);
    // The price comes from Lua and a negative one counts as 0. Cast directly, -1 would become
    // 18446744073709551615, which no player could pay.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max(LuaHelp::GetHorseIdentifyGold(), 0)))
        return HorseNotice(kTextNotEnoughGold);
    // A slot can still look filled after its item has left the store. It is emptied before the
    // player is told, so that the page and the notice agree.
    if (!InfoOf(0)) {
        Empty(0);
        return HorseNotice(kTextNoMount);
    }
    if (!InfoOf(1)) {
        Empty(1);
        return HorseNotice(kTextNoScroll);
    }
    if (!m_bMountEquip) {
        SendForm(*MakeForm("开光表单", {SiteParam(0), SiteParam(1)}));
        // Keeps a second tap from sending the same two items again before the result is shown.
        return EnableButton(false);
    }
    MessageBoxCL* box = MessageBoxCL::Show(Text(kTextAskWorn), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel, kBoxName);
    Tools::ModifyWndProperty(box, Tools::kWndEscCloses);
    // The bench may be closed while the question is open. The handle then gives null and the
    // answer does nothing, where a captured pointer would dangle.
    box->SetOnCloseOK([window = WndHandle<HorseIdentify>(this)](EventDataD& event) {
        if (HorseIdentify* self = window.GetLive())
            self->Identify_HorseConfirm(event);
    });
}

void HorseIdentify::Identify_HorseConfirm(EventDataD&)
{
    // Either item may have gone while the question was open, so both are looked up again before
    // the form is sent.
    if (!InfoOf(0) || !InfoOf(1))
        return UpdataProperty();
    // Differs from the direct form only in "main2", which names the server's second step.
    SendForm(*MakeForm("开光表单", {SiteParam(0), SiteParam(1)}, "main2"));
    EnableButton(false);
}

void HorseIdentify::OnIdentifyResult(bool bSuccess)
{
    Tools::EnableAnimate(this, bSuccess ? "TX1" : "TX0", true);
    UpdataProperty();
}

void HorseIdentify::MoveToHorseCtrl(int index)
{
    // Valid indexes run over five package pages: with n cells a page, from 0 to 5n - 1.
    if (!DBManager::GetInstance()->GetItemConfig() || index < 0 ||
        index >= kPackagePages * GUIDataManager::GetPackageOnePageSize())
        return;
    GameItemData::GetInstance()->UpdataItemToUI();
    ItemGUIDataCL copy(GUIDataManager::GetInstance()->GetPackageData()[static_cast<size_t>(index)]);
    // The slot gets a copy, so dropping the lock here leaves the package's own cell as it was.
    copy.m_bLocked = false;
    const DATA::Item* data = copy.m_nGUID != 0 ? DBManager::GetInstance()->GetItemData(copy.m_nConfigID) : nullptr;
    // Only a mount worn as equipment is put back. An empty cell or any other item clears the slot.
    if (!data || !IsWornMount(*data))
        copy.ClearData();
    MutableSlot(0) = copy;
    MutableSlot(0).m_bFilled = true;
    m_bMountEquip = !IsEmpty(0);
    UpdataProperty();
}

void HorseIdentify::UpDatedataM()
{
    UpdateIcons();
    if (Tools::CheckAnimateEnd(this, "TX0", true) || Tools::CheckAnimateEnd(this, "TX1", true))
        EnableButton(true);
    RefineWnd::UpDatedataM();
}
