/*
 * Raises the refine level of the equipment in slot 0 with the stones in slot 1, one level per
 * request. A press on Enhance or AutoEnhance leads to ItemRefineReq, which checks the slots,
 * costs, type and target and sends the form, after a question if the refine type would change.
 * OnUpdataItem compares the new level with m_nPendingLevel to choose the animation. In auto mode
 * it also starts a timer, whose tick calls ItemRefineReq again until a check refuses or the top
 * level is reached.
 */
#include "Classes/Windows/Item/EquimentEnhance.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMessageBoxDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Platform/Engine/Log.h"

#include <charconv>

namespace {

constexpr uint8_t kRefineStoneSubType = 10;
constexpr uint32_t kValueFlags = 0x400000;
// Used both for how long a result may play and for the pause before the next automatic step.
constexpr int kStepMs = 1000;

constexpr int kTextNotEnoughGold = 162;
constexpr int kTextTypeChangeTo = 214;
constexpr int kTextTypeChangeFrom = 215;
constexpr int kTextTargetReached = 216;
constexpr int kTextAutoTargetReached = 217;
constexpr int kTextNoTarget = 218;
constexpr int kTextTargetPlaceholder = 219;
constexpr int kTextNoType = 220;
constexpr int kTextNotEnoughStones = 222;
constexpr int kTextAtTopLevel = 223;
constexpr int kTextNoStones = 224;
constexpr int kTextNoEquipment = 225;
constexpr int kTextNoRefineType = 226;
constexpr int kTextTopLevelPlaced = 227;
constexpr int kTextNotEquipment = 228;
constexpr int kTextHeroItem = 229;
constexpr int kTextTypePlaceholder = 235;

constexpr char kTypeEdit[] = "EnhaceTypeEdit";
constexpr char kTargetEdit[] = "AutoEnhanceLevelEdit";

/// A typed level; what is not a number counts as 0.
int TargetOf(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// The other constructor runs first and does the shared set-up. The top level and the two cost
// labels are added here; UpdataProperty writes the costs into these labels.
EquimentEnhance::EquimentEnhance(const std::string& name)
    : EquimentEnhance(name, kItemWndEquimentEnhance, 2, Taps::kSlots)
{
    m_nMaxLevel = LuaHelp::GetEquipmentEnhanceLevels();
    MakeLabel("PearNum", kValueFlags);
    SetChildGbk("PearNum", "0");
    MakeLabel("Money");
    SetChildGbk("Money", "0");
}

// Takes the kind, the number of slots and the taps as arguments, so that the set-up can serve a
// window with a different layout.
EquimentEnhance::EquimentEnhance(const std::string& name, int kind, int slots, Taps taps)
    : RefineWnd(name, kind, slots, taps)
{
    SetUp();
}

void EquimentEnhance::SetUp()
{
    // The window takes the size of its background picture, if it has one.
    if (RDWnd2DBaseCL* background = Child("GUI_2"))
        SetSizeM(background->GetSizeM().width, background->GetSizeM().height);
    LuaHelp::GetEnhanceTypeStr(m_vecEnhanceType);
    LuaHelp::GetItemCanEnhanceTypes(m_vecItemCanEnhanceType);
    OnTap("Close", &EquimentEnhance::Close_OnLButtonUp);
    OnTap("Enhance", &EquimentEnhance::Enhance_OnLButtonUp);
    OnTap("AutoEnhance", &EquimentEnhance::Auto_OnLButtonUp);
    OnTap("BuyGeam", &EquimentEnhance::BuyGeam_OnLButtonUp);
    for (const char* animation : {"EnhanceFail", "EnhanceOK"}) {
        SetChildVisible(animation, false);
        IgnoreTouches(animation);
        SetChildEnable(animation, false);
    }
    // One map turns the chosen name into the number for the form, the other gives the present
    // type's name for the question.
    for (const EnhanceType& type : m_vecEnhanceType) {
        m_mapTypeByName[type.name] = type.type;
        m_mapNameByType[type.type] = type.name;
    }
}

void EquimentEnhance::Close_OnLButtonUp(EventDataD&)
{
    CloseM();
}

void EquimentEnhance::BuyGeam_OnLButtonUp(EventDataD&)
{
    GUIFormManager::GetInstance()->ShowWndByClassName("GameMall");
}

void EquimentEnhance::Enhance_OnLButtonUp(EventDataD&)
{
    // A waiting automatic step is dropped, so that it can't follow the player's own press with a
    // second request.
    DelTimer(kAutoTimer);
    m_bAutoEnhance = false;
    ItemRefineReq(false);
}

void EquimentEnhance::Auto_OnLButtonUp(EventDataD&)
{
    DelTimer(kAutoTimer);
    m_bAutoEnhance = true;
    ItemRefineReq(false);
}

// The two buttons are switched together, because either of them would start a request.
void EquimentEnhance::EnableButton(bool enable)
{
    SetChildEnable("Enhance", enable);
    SetChildEnable("AutoEnhance", enable);
}

void EquimentEnhance::ClearPending()
{
    m_nPendingLevel = 0;
    m_nPendingGUID = 0;
}

void EquimentEnhance::ClearSlot(int slot)
{
    Empty(slot);
    // The pending level and GUID describe the equipment, so they go with it; emptying another slot
    // keeps them.
    if (slot == 0) {
        ClearPending();
        UpdataEnhanceTypeList();
    }
}

// Returns the place of the item's subtype in the list, or -1 if the item is unknown, isn't
// equipment or has a subtype that can't be refined. AcceptsEquipment only tests for -1.
int EquimentEnhance::GetItemCanEnhanceTypeIdx(unsigned short itemId) const
{
    const DATA::Item* data = itemId != 0 ? DBManager::GetInstance()->GetItemData(itemId) : nullptr;
    if (!data || data->type != kEquipmentType)
        return -1;
    const auto found = std::ranges::find(m_vecItemCanEnhanceType, int{data->subType}, &ItemCanEnhanceType::subType);
    return found != m_vecItemCanEnhanceType.end() ? static_cast<int>(found - m_vecItemCanEnhanceType.begin()) : -1;
}

// Says why it refuses, so the caller just returns. The top level itself is refused: if m_nMaxLevel
// were 12, level 11 would pass and 12 would not.
bool EquimentEnhance::AcceptsEquipment(const DATA::Item& data, const Proto::ITEM_INFO& info)
{
    if (data.type != kEquipmentType) {
        Notice(kTextNotEquipment);
        return false;
    }
    if (ItemData::Of(info).refineLevel >= m_nMaxLevel) {
        Notice(kTextTopLevelPlaced);
        return false;
    }
    if (GetItemCanEnhanceTypeIdx(data.id) == -1) {
        Notice(kTextNoRefineType);
        return false;
    }
    return true;
}

// Takes a refine stone only when it is offered to slot 1. Anything else gives false, without a
// notice.
bool EquimentEnhance::PlaceMaterial(int position, const ItemGUIData& item, const DATA::Item& data)
{
    if (position != 1 || data.type != kMaterialType || data.subType != kRefineStoneSubType)
        return false;
    Place(1, item);
    return true;
}

// The numbers agree with the slots here: 1 for materials, 0 for the rest.
int16_t EquimentEnhance::MarkerOf(const DATA::Item& item) const
{
    return item.type == kMaterialType ? 1 : 0;
}

void EquimentEnhance::Item_MoveIn(ItemGUIData* item)
{
    if (IsHeroItem(item))
        return Notice(kTextHeroItem);
    // Moving an item stops a waiting automatic step, which would otherwise go on with the changed
    // slots. A hero's item is refused before this and doesn't disturb the run.
    DelTimer(kAutoTimer);
    EnableButton(true);

    const int position = PositionOf(item);
    if (IsPackageItem(item)) {
        const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
        const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        if (data && info) {
            // For a package item the position is the slot it is offered to. Refused equipment
            // returns at once and skips the refresh below.
            if (position == 0) {
                if (!AcceptsEquipment(*data, *info))
                    return;
                Place(0, *item);
                UpdataEnhanceTypeList();
            } else {
                PlaceMaterial(position, *item, *data);
            }
            GameItemData::GetInstance()->InvalidateGUIData();
        }
    } else if (position >= 0 && position < SlotCount()) {
        // An item that isn't from the package is taken as lying in this window, and its slot is
        // emptied.
        ClearSlot(position);
    }
    UpdataProperty();
    GameItemData::GetInstance()->InvalidateGUIData();
}

void EquimentEnhance::UpdataProperty()
{
    RefreshCount(1);
    // No info means that slot 0 is empty or its item has left the store. The slot is then cleared
    // along with the pending request, and both costs fall to 0.
    if (const Proto::ITEM_INFO* info = InfoOf(0)) {
        const int level = ItemData::Of(*info).refineLevel;
        SetChildGbk("PearNum", Format("%d", StonesFor(level)));
        SetChildGbk("Money", Format("%d", GoldFor(level)));
    } else {
        Empty(0);
        ClearPending();
        SetChildGbk("PearNum", "0");
        SetChildGbk("Money", "0");
    }
    Tools::UpdateRefineAnimate(Child<RDItemCtrlCL>("Item0"));
}

// ItemRefineReq compares the type control with this text to see that no type has been chosen.
int EquimentEnhance::NoTypeText() const
{
    return kTextTypePlaceholder;
}

// Where the window has a target control, a target must be entered even for a single press. A
// target above the level passes: 7 at level 6. At level 7 the same target ends an automatic run
// with a notice, while a single press still goes on. A text that isn't a number counts as 0 and so
// is never above the level.
bool EquimentEnhance::AcceptsTarget(int level, bool bAuto)
{
    if (Child(kTargetEdit)) {
        const std::string target = GetChildText(kTargetEdit);
        if (target.empty() || target == GbkText(kTextTargetPlaceholder)) {
            Notice(kTextNoTarget);
            return false;
        }
        if (TargetOf(target) > level)
            return true;
    }
    if (m_bAutoEnhance) {
        // bAuto tells a run that has just arrived at its target from a press made when the target
        // was already reached.
        Notice(bAuto ? kTextAutoTargetReached : kTextTargetReached);
        return false;
    }
    return true;
}

RefineWnd::PreparedForm EquimentEnhance::MakeRefineForm(int type) const
{
    // The parameters go in a fixed order: equipment, stones, type number.
    return MakeForm("精炼表单", {SiteParam(0), SiteParam(1), Format("%d", type)});
}

void EquimentEnhance::AnswerToConfirmation(MessageBoxCL& box)
{
    const auto answer = [](EventDataD& event) { CMessageBoxDataMgr::GetInstance()->OnEquimentEnhanceOKCancel(event); };
    // Both buttons get the same callback; EnhanceTypeDiffOKCancel tells them apart by m_lParam.
    box.SetOnCloseOK(answer);
    box.SetOnCloseCancel(answer);
}

// bAuto is true for a step from the timer and false for a press. A timer step that comes when auto
// mode is off does nothing.
void EquimentEnhance::ItemRefineReq(bool bAuto)
{
    if (bAuto && !m_bAutoEnhance)
        return;
    if (IsEmpty(0))
        return Notice(kTextNoEquipment);
    if (IsEmpty(1))
        return Notice(kTextNoStones);
    const Proto::ITEM_INFO* equipment = InfoOf(0);
    if (!equipment)
        return;
    const ItemData data = ItemData::Of(*equipment);
    const int level = data.refineLevel;
    if (!bAuto && level >= m_nMaxLevel)
        return Notice(kTextAtTopLevel);
    const Proto::ITEM_INFO* stones = InfoOf(1);
    if (!stones)
        return;
    // Stones and gold depend on the present level, so they are worked out again for each step of
    // an automatic run.
    if (stones->amount < StonesFor(level))
        return Notice(kTextNotEnoughStones);
    // The bound of 0 keeps a negative cost from becoming a huge unsigned number in the cast.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max(GoldFor(level), 0)))
        return Notice(kTextNotEnoughGold);
    const std::string typeName = GetChildText(kTypeEdit);
    if (typeName.empty() || typeName == GbkText(NoTypeText()))
        return Notice(kTextNoType);
    if (!AcceptsTarget(level, bAuto))
        return;

    // Must be set before the form goes out: OnUpdataItem measures the result against this level.
    m_nPendingLevel = level;
    m_nPendingGUID = equipment->itemGuid;
    const auto chosen = m_mapTypeByName.find(typeName);
    const int type = chosen != m_mapTypeByName.end() ? chosen->second : 0;
    PreparedForm form = MakeRefineForm(type);
    const int current = data.refined.type;
    // Type 0 means that the equipment has no refine type yet, so there is nothing to replace. With
    // type 2 present, choosing 2 goes straight on and choosing 3 asks first.
    if (current != 0 && current != type) {
        const std::string text = GbkText(kTextTypeChangeFrom) + GbkWording("“") + "#COLORCOLOR_RED#" +
                                 m_mapNameByType[current] + "#COLOREND#" + GbkWording("”") +
                                 GbkText(kTextTypeChangeTo) + GbkWording("“") + "#COLORCOLOR_RED#" + typeName +
                                 "#COLOREND#" + GbkWording("”！");
        // Made with an empty callback, because AnswerToConfirmation sets the answers for both
        // buttons right after.
        MessageBoxCL* box = ConfirmForm(text, std::move(form), {});
        AnswerToConfirmation(*box);
        return;
    }
    // Off while the answer is awaited, so that a second press can't send the same request again.
    EnableButton(false);
    SendForm(*form);
    LogInfo("发送精炼请求");
}

void EquimentEnhance::EnhanceTypeDiffOKCancel(EventDataD& event)
{
    const PreparedForm form = FormOf(event);
    // A refusal leaves the buttons as they are and forgets the pending level, as no request went
    // out.
    if (event.m_lParam == 0 || !form)
        return ClearPending();
    EnableButton(false);
    SendForm(*form);
    LogInfo("发送精炼请求");
}

void EquimentEnhance::OnUpdataItem()
{
    // Comes first because it can empty slot 0 when the equipment is gone; there is then no result
    // to show.
    UpdataProperty();
    if (const Proto::ITEM_INFO* equipment = InfoOf(0)) {
        const int level = ItemData::Of(*equipment).refineLevel;
        // With a pending level of 4, a new level of 5 plays EnhanceOK, while 4 or 3 plays
        // EnhanceFail.
        m_strAnimName = level > m_nPendingLevel ? "EnhanceOK" : "EnhanceFail";
        Tools::EnableAnimate(this, m_strAnimName, true);
        m_bAnimPlaying = true;
        AddTimer(kAnimTimer, kStepMs, [this](int id) { OnTimer(id); });
        // A failed step goes on as well. Only the top level is tested here; the target, stones and
        // gold are checked when the step runs.
        if (m_bAutoEnhance && level < m_nMaxLevel)
            StartAutoStep();
    }
    // Cleared last, since the comparison above still needs the pending level.
    ClearPending();
}

// The buttons stay off during the pause; OnTimer turns them on before it makes the request.
void EquimentEnhance::StartAutoStep()
{
    AddTimer(kAutoTimer, kStepMs, [this](int id) { OnTimer(id); });
    EnableButton(false);
}

void EquimentEnhance::OnTimer(int id)
{
    // Deleting the timer first makes each tick a single one; the next step starts only from the
    // next result.
    DelTimer(id);
    if (id == kAnimTimer) {
        m_bAnimPlaying = false;
        return;
    }
    // Turned on before the request, so that the buttons are usable if a check refuses it. A
    // request that is sent turns them off again.
    EnableButton(true);
    ItemRefineReq(true);
}

void EquimentEnhance::UpDatedataM()
{
    UpdateAnimation();
    RefineWnd::UpDatedataM();
}

// An empty m_strAnimName means that no result is shown. The animation either ends by itself, or
// the timer has dropped m_bAnimPlaying and it is cut off here. Clearing the name in the first case
// keeps the second from running too.
void EquimentEnhance::UpdateAnimation()
{
    if (!m_strAnimName.empty() && Tools::CheckAnimateEnd(this, m_strAnimName, true)) {
        m_strAnimName.clear();
        EnableButton(true);
    }
    if (!m_bAnimPlaying && !m_strAnimName.empty()) {
        Tools::EnableAnimate(this, m_strAnimName, false);
        m_strAnimName.clear();
        EnableButton(true);
    }
}
