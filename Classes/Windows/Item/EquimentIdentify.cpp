/*
 * Runs the identification window, with the equipment in slot 0 and the material in slot 1.
 * Item_MoveIn fills or empties the slots, OK_OnLButtonUp decides whether to ask first, and
 * ItemIdentifyReq checks the conditions and sends the form. When the result arrives, OnUpdataItem
 * starts the animations and relists the attributes; OnTimer and UpDatedataM bring the window back
 * to rest. m_nPendingGUID is set along with slot 0 and must be zeroed wherever that slot is
 * emptied.
 */
#include "Classes/Windows/Item/EquimentIdentify.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AttConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr uint8_t kMaterialSubType = 3;
constexpr int kButtonMs = 750;
constexpr int kAnimMs = 1000;
constexpr uint32_t kNumbersOnly = 0x400000;
/// The name's colour by the number of identified attributes.
constexpr RDColor kLineColors[] = {0xffffffff, 0xff16e2ab, 0xfff04140};

constexpr int kTextNotEnoughGold = 162;
constexpr int kTextNoMaterial = 208;
constexpr int kTextNoEquipment = 209;
constexpr int kTextNotIdentifiable = 210;
constexpr int kTextNotOwn = 211;
constexpr int kTextAskBefore = 212;
constexpr int kTextAskAfter = 213;

// Defines which entries count. It returns null for a missing table, a zero type or value, or a
// type the table lacks. Counting and listing both go through it, so the number and the lines shown
// agree.
const DATA::Att* AttributeOf(const ItemData::Property& entry)
{
    const DATA::AttConfig* table = DBManager::GetInstance()->GetAttConfig();
    return table && entry.type != 0 && entry.value != 0 ? table->Get(entry.type) : nullptr;
}

std::string Line(const char* stem, int line)
{
    return Format("%s%d", stem, line);
}

}  // namespace

EquimentIdentify::EquimentIdentify(const std::string& name) : RefineWnd(name, kItemWndEquimentIdentify, 2)
{
    OnTap("Cancle", &EquimentIdentify::Close_OnLButtonUp);
    OnTap("Close", &EquimentIdentify::Close_OnLButtonUp);
    OnTap("GoShop", &EquimentIdentify::GoShop_OnLButtonUp);
    OnTap("OK", &EquimentIdentify::OK_OnLButtonUp);
    for (int line = 0; line < kLines; ++line) {
        MakeLabel(Line("AttrName", line));
        MakeLabel(Line("AttrVal", line));
    }
    MakeLabel("CostMoneyEdit", kNumbersOnly);
    SetChildGbk("CostMoneyEdit", "0");
    for (const char* animation : {"IdentifyOK", "Attr1OK", "Attr2OK", "Attr3OK"}) {
        SetChildVisible(animation, false);
        // The animations are decoration over the window and must not take the taps meant for the
        // controls.
        IgnoreTouches(animation);
    }
    UpdateItemIdentifyProp();
}

void EquimentIdentify::Close_OnLButtonUp(EventDataD&)
{
    CloseM();
}

void EquimentIdentify::GoShop_OnLButtonUp(EventDataD&)
{
    GUIFormManager::GetInstance()->ShowWndByClassName("GameMall");
}

void EquimentIdentify::EnableButton(bool enable)
{
    SetChildEnable("OK", enable);
}

void EquimentIdentify::ClearSlot(int slot)
{
    Empty(slot);
    if (slot == 0)
        m_nPendingGUID = 0;
}

// Looks at the type alone, so every material gets 1; Item_MoveIn still checks the subtype before
// it places one.
int16_t EquimentIdentify::MarkerOf(const DATA::Item& item) const
{
    return item.type == kMaterialType ? 1 : 0;
}

void EquimentIdentify::Item_MoveIn(ItemGUIData* item)
{
    // Tested before the timer is touched, so a refused hero item leaves the button's waiting time
    // as it was.
    if (IsHeroItem(item))
        return Notice(kTextNotOwn);
    // Any other move ends the wait that follows a request and makes the button usable at once.
    DelTimer(kButtonTimer);
    EnableButton(true);

    const int position = PositionOf(item);
    if (IsPackageItem(item)) {
        const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
        const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        if (!data || !info)
            return UpdataProperty();
        // An item counts as the player's own only if param1 holds the player's GUID; this applies
        // to equipment and material alike.
        if (info->param1 != Tools::GetPlayerSelfGUID())
            return Notice(kTextNotOwn);
        if (position == 0) {
            if (data->identify == 0)
                return Notice(kTextNotIdentifiable);
            Place(0, *item);
            // Remembers which equipment a result belongs to; callers read it through
            // GetPendingGUID.
            m_nPendingGUID = item->m_nGUID;
        } else if (position == 1 && data->type == kMaterialType && data->subType == kMaterialSubType) {
            Place(1, *item);
        }
        GameItemData::GetInstance()->InvalidateGUIData();
        UpdataProperty();
    } else if (position >= 0 && position < SlotCount()) {
        ClearSlot(position);
        UpdataProperty();
    }
    GameItemData::GetInstance()->InvalidateGUIData();
}

bool EquimentIdentify::TakesItem(const DATA::Item& item) const
{
    return item.identify != 0 || (item.type == kMaterialType && item.subType == kMaterialSubType);
}

int EquimentIdentify::GetIdentifyItemCount() const
{
    const Proto::ITEM_INFO* info = InfoOf(0);
    if (!info || !DBManager::GetInstance()->GetAttConfig())
        return 0;
    const ItemData data = ItemData::Of(*info);
    return static_cast<int>(
        std::ranges::count_if(data.identified, [](const auto& entry) { return AttributeOf(entry); }));
}

// A count of 0 or 1 goes straight to the request, while 2 or 3 asks first. An empty slot 0 also
// counts as 0, so ItemIdentifyReq is what shows the missing-equipment notice.
void EquimentIdentify::OK_OnLButtonUp(EventDataD&)
{
    DelTimer(kButtonTimer);
    const int count = GetIdentifyItemCount();
    if (count < 2)
        return ItemIdentifyReq();
    // The text is joined as UTF-8, with colour tags around the number, and converted to GBK only
    // as a whole.
    const std::string text =
        Text(kTextAskBefore) + "“#COLORCOLOR_RED#" + Format("%d", count) + "#COLOREND#”" + Text(kTextAskAfter);
    // Captures nothing and reaches its handler through the singleton, so the answer does not
    // depend on a stored window pointer.
    const auto answer = [](EventDataD& event) { CMessageBoxDataMgr::GetInstance()->OnEquimentIdentifyOKCancel(event); };
    ConfirmForm(StringHelper::convertUTF8ToGBK(text, true), nullptr, answer);
}

void EquimentIdentify::ItemIdentifyReq()
{
    if (IsEmpty(0) || !InfoOf(0))
        return Notice(kTextNoEquipment);
    if (IsEmpty(1) || !InfoOf(1))
        return Notice(kTextNoMaterial);
    // The clamp comes before the cast: a script price of -1 would otherwise turn into
    // 18446744073709551615 and no amount of money would suffice.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max(LuaHelp::GetEquipmentIdentifyGold(), 0)))
        return Notice(kTextNotEnoughGold);
    // The disabled button prevents a second request while the first is under way. If no result
    // arrives, the timer enables it again after 750 ms.
    EnableButton(false);
    AddTimer(kButtonTimer, kButtonMs, [this](int id) { OnTimer(id); });
    SendForm(*MakeForm("鉴定表单", {SiteParam(0), SiteParam(1)}));
    LogInfo("发送鉴定请求");
}

void EquimentIdentify::UpdataProperty()
{
    if (!DBManager::GetInstance()->GetItemConfig())
        return;
    RefreshCount(1);
    // Emptying the slot before the redraw sends UpdateItemIdentifyProp down its empty path, which
    // also resets the cost to 0.
    if (!InfoOf(0)) {
        Empty(0);
        m_nPendingGUID = 0;
    }
    UpdateItemIdentifyProp();
}

void EquimentIdentify::UpdateItemIdentifyProp()
{
    // All lines are blanked first because the loop below skips entries that do not count, and
    // their old text would otherwise remain.
    for (int line = 0; line < kLines; ++line) {
        SetChildGbk(Line("AttrName", line), "");
        SetChildGbk(Line("AttrVal", line), "");
    }
    if (!DBManager::GetInstance()->GetAttConfig() || IsEmpty(0))
        return SetChildGbk("CostMoneyEdit", "0");
    const Proto::ITEM_INFO* info = InfoOf(0);
    if (!info) {
        Empty(0);
        m_nPendingGUID = 0;
        return;
    }
    const ItemData data = ItemData::Of(*info);
    const int count = GetIdentifyItemCount();
    for (int line = 0; count > 0 && line < kLines; ++line) {
        const ItemData::Property& entry = data.identified[static_cast<size_t>(line)];
        const DATA::Att* attribute = AttributeOf(entry);
        if (!attribute)
            continue;
        if (auto* name = Child<RDWnd2DEditCL>(Line("AttrName", line)))
            name->SetTextColor(kLineColors[count - 1]);
        SetChildGbk(Line("AttrName", line), std::string(TextOf(attribute->chinaName)));
        SetChildGbk(Line("AttrVal", line), Format("+%u", unsigned{entry.value}));
    }
    SetChildGbk("CostMoneyEdit", Format("%d", LuaHelp::GetEquipmentIdentifyGold()));
}

void EquimentIdentify::OnUpdataItem()
{
    const Proto::ITEM_INFO* info = InfoOf(0);
    if (!info) {
        Empty(0);
        m_nPendingGUID = 0;
        return;
    }
    const ItemData data = ItemData::Of(*info);
    for (int line = 1; line <= kLines; ++line) {
        // Animation names start at 1 and entries at 0, so "Attr1OK" belongs to identified[0]. Each
        // animation is switched off before it may be switched on, which clears the previous
        // result.
        const std::string animation = Format("Attr%dOK", line);
        Tools::EnableAnimate(this, animation, false);
        const ItemData::Property& entry = data.identified[static_cast<size_t>(line - 1)];
        if (entry.type != 0 && entry.value != 0)
            Tools::EnableAnimate(this, animation, true);
    }
    Tools::EnableAnimate(this, "IdentifyOK", true);
    EnableButton(false);
    // Must be set before the next UpDatedataM, which switches the animations off whenever this
    // flag is false.
    m_bAnimPlaying = true;
    // A button timer left from the request could fire during the 1000 ms of animation and enable
    // the button too early.
    DelTimer(kButtonTimer);
    AddTimer(kAnimTimer, kAnimMs, [this](int id) { OnTimer(id); });
    UpdataProperty();
}

// Deleting the timer makes it a single shot. Both timers enable the button, but only the animation
// timer ends the playing state.
void EquimentIdentify::OnTimer(int id)
{
    DelTimer(id);
    if (id == kAnimTimer)
        m_bAnimPlaying = false;
    EnableButton(true);
}

void EquimentIdentify::UpDatedataM()
{
    // The three attribute animations stop as a group, judged by the first; "IdentifyOK" is judged
    // separately below. Once the flag is false, every update keeps them all switched off.
    if (!m_bAnimPlaying || Tools::CheckAnimateEnd(this, "Attr1OK", false)) {
        for (const char* animation : {"Attr1OK", "Attr2OK", "Attr3OK"})
            Tools::EnableAnimate(this, animation, false);
    }
    if (!m_bAnimPlaying || Tools::CheckAnimateEnd(this, "IdentifyOK", false))
        Tools::EnableAnimate(this, "IdentifyOK", false);
    RefineWnd::UpDatedataM();
}
