/*
 * Edits the skill bar's slots by way of the one item that the mouse manager carries. Pressing a
 * list icon or a filled slot copies its content into the carried item; releasing over a slot
 * writes that item into it, clears it, removes duplicates and saves. A tap on an icon followed by
 * a tap on a slot therefore works like a drag. The slots lie in GUIDataManager's store, so
 * handlers change the bar's data directly, and Save passes it on through the skill bar of the main
 * interface.
 */
#include "Classes/Windows/Item/RoleSkillSet.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"

namespace {

constexpr char kClip[] = "RoleSkillSetClipWnd";
constexpr int kMoreListIcons = 20;

SkillBarData& Slots()
{
    return GUIDataManager::GetInstance()->GetSkillBarData();
}

ItemGUIDataCL& Carried()
{
    return MouseManagerCL::GetInstance()->GetMouseGUIItemData();
}

// Null while there is no main interface, so callers have to check.
SkillBar* FindSkillBar()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    return hud ? hud->GetSkillBar() : nullptr;
}

// Config ID 0 is what marks a slot as free for the other methods here.
void Empty(ItemGUIData& slot)
{
    slot.m_nConfigID = 0;
    slot.m_nIconID = 0;
    slot.m_nGUID = 0;
    slot.m_nKind = kItemDataSkill;
}

}  // namespace

RoleSkillSet::RoleSkillSet(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("RoleSkillSet");
    const RDWndBaseCL* clip = FindChildM(kClip);
    const RDWndBaseCL* root = clip ? clip : this;
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // Binds some icons beyond the player's skills: with 12 skills it tries SkillItemImg1 to
    // SkillItemImg32. Names that the layout lacks are skipped by `bind`.
    const int icons = (player ? static_cast<int>(player->GetPlayerSkillList().size()) : 0) + kMoreListIcons;
    const auto bind = [this](RDWndBaseCL* control, void (RoleSkillSet::*down)(EventDataD&),
                             void (RoleSkillSet::*up)(EventDataD&)) {
        if (!control)
            return;
        control->SetEventM(WndEvent::LButtonDown, [this, down](EventDataD& event) { (this->*down)(event); });
        control->SetEventM(WndEvent::LButtonUp, [this, up](EventDataD& event) { (this->*up)(event); });
    };
    for (int index = 1; index <= icons; ++index) {
        bind(root->GetChildM(Format("SkillItemImg%d", index)), &RoleSkillSet::SkillItemImage_OnLBtnDown,
             &RoleSkillSet::SkillItemImage_OnLBtnUp);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (RDWndBaseCL* clear = root->GetChildM(Format("ClearBtn%d", slot))) {
            // The window parameter holds the slot number, counted from 0, and SlotOf reads it
            // back.
            clear->SetWndParam(slot);
            clear->SetEventM(WndEvent::LButtonUp, [this](EventDataD& event) { SkillClear_OnLBtnUp(event); });
        }
        // The button and the picture of a slot get the same handlers and number, so it does not
        // matter which of them receives the event.
        for (const char* stem : {"SkillDestBtn%d", "SkillImg%d"}) {
            RDWndBaseCL* target = root->GetChildM(Format(stem, slot));
            bind(target, &RoleSkillSet::SkillSet_OnLBtnDown, &RoleSkillSet::SkillSet_OnLBtnUp);
            if (target) {
                target->SetWndParam(slot);
                target->SetDragItemIn(true);
            }
        }
    }
    m_allowSameSkill = LuaAux::GetLuaGlobal("AllowSameSkill", true);
    ShowSlots();
}

RoleSkillSet::~RoleSkillSet()
{
    // Otherwise the pointer could keep the picture of something picked up here after the page has
    // gone.
    MouseManagerCL::GetInstance()->SetMouseImageInfo(0, 0, 0);
}

// Gives the path of a slot's picture, "RoleSkillSetClipWnd\SkillImg7" with the clip window and
// "SkillImg7" without it.
std::string RoleSkillSet::SlotImage(int slot) const
{
    return FindChildM(kClip) ? Format("%s\\SkillImg%d", kClip, slot) : Format("SkillImg%d", slot);
}

// Looks the picture up in the tables and ignores the entry's own icon field. Any kind other than a
// skill is taken for an item, and an ID without a record gives 0 like an empty entry.
uint32_t RoleSkillSet::ImageOf(const ItemGUIData& entry)
{
    if (entry.m_nConfigID == 0)
        return 0;
    if (entry.m_nKind == kItemDataSkill) {
        const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(entry.m_nConfigID);
        return skill ? ConvertImageId::GetSkillIconImageID(static_cast<uint32_t>(skill->icon)) : 0;
    }
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(entry.m_nConfigID);
    return item ? item->icon : 0;
}

void RoleSkillSet::ShowSlots()
{
    for (int slot = 0; slot < kSlotCount && slot < std::ssize(Slots()); ++slot)
        SetChildImage(SlotImage(slot), ImageOf(Slots()[slot]));
}

// Points into the shared store, so writing through it changes the bar. An event without a window
// gets the store's size as its number and fails the range check; a negative parameter turns into a
// huge one and fails too. A non-null result thus also means that event.m_pWnd is set.
ItemGUIData* RoleSkillSet::SlotOf(const EventDataD& event)
{
    const auto slot = event.m_pWnd ? static_cast<size_t>(event.m_pWnd->GetWndParam()) : Slots().size();
    return slot < Slots().size() && slot < static_cast<size_t>(kSlotCount) ? &Slots()[slot] : nullptr;
}

void RoleSkillSet::SkillItemImage_OnLBtnDown(EventDataD& event)
{
    MouseManagerCL::GetInstance()->SetMouseImageInfo(0, 0, 0);
    const auto param = event.m_pWnd ? static_cast<int64_t>(event.m_pWnd->GetWndParam()) : 0;
    ItemGUIDataCL& carried = Carried();
    // The higher base is tested first, because a skill's parameter exceeds both. 2000045 is skill
    // 45 and 1000045 is item 45; 1000000 or less names nothing and leaves the carried item alone.
    // The ID has to fit in 16 bits.
    if (param > kSkillParam) {
        carried.m_nKind = kItemDataSkill;
        carried.m_nConfigID = static_cast<uint16_t>(param - kSkillParam);
    } else if (param > kItemParam) {
        carried.m_nKind = kItemDataItem;
        carried.m_nConfigID = static_cast<uint16_t>(param - kItemParam);
    } else {
        return;
    }
    carried.m_nGUID = 0;
    // ImageOf reads the kind and the config ID, so both have to be set before this.
    carried.m_nIconID = ImageOf(carried);
    MouseManagerCL::GetInstance()->GetMouseImageInfo().imageId = carried.m_nIconID;
}

// Only the picture goes. The carried item stays, so that a later tap on a slot can still place it.
void RoleSkillSet::SkillItemImage_OnLBtnUp(EventDataD&)
{
    MouseManagerCL::GetInstance()->SetMouseImageInfo(0, 0, 0);
}

void RoleSkillSet::SkillSet_OnLBtnDown(EventDataD& event)
{
    m_pressX = event.m_nX;
    m_pressY = event.m_nY;
    ItemGUIData* slot = SlotOf(event);
    if (!slot)
        return;
    const uint32_t image = ImageOf(*slot);
    // An empty slot picks nothing up and leaves the carried item as it was, which is what lets a
    // tapped list icon be placed here on release.
    if (image == 0)
        return;
    ItemGUIDataCL& carried = Carried();
    carried.m_nKind = slot->m_nKind;
    carried.m_nConfigID = slot->m_nConfigID;
    carried.m_nGUID = slot->m_nGUID;
    carried.m_nIconID = image;
    MouseManagerCL::GetInstance()->GetMouseImageInfo().imageId = image;
    SetChildImage(SlotImage(static_cast<int>(event.m_pWnd->GetWndParam())), 0);
    // The slot is free from the press on, but nothing is saved before the release.
    Empty(*slot);
}

// Finishes a tap or a drag. The steps after placing keep their order: duplicates are judged by the
// slot's new content, and Save comes after their removal so that it sends the final state.
void RoleSkillSet::SkillSet_OnLBtnUp(EventDataD& event)
{
    const bool pressed = m_pressX != kNoPress && m_pressY != kNoPress;
    // A press at (50, 40) released at (170, 40) counts as moved, since 120 is more than 100;
    // released at (120, 40) it does not. With no stored press nothing counts as moved.
    const bool moved =
        pressed && (std::abs(event.m_nX - m_pressX) > kMoveDistance || std::abs(event.m_nY - m_pressY) > kMoveDistance);
    // Reset before the return below, so that the next release is not measured from this press.
    m_pressX = m_pressY = kNoPress;
    ItemGUIData* slot = SlotOf(event);
    if (!slot)
        return;
    const int number = static_cast<int>(event.m_pWnd->GetWndParam());
    ItemGUIDataCL& carried = Carried();
    // A slot emptied by its own press takes the content back after a plain tap, but stays empty
    // after a move. A filled slot accepts the carried item either way.
    const bool place = slot->m_nConfigID != 0 || !moved;
    // Whatever still lies in the slot may be replaced now, so if it is the skill the player has
    // prepared, that choice is dropped first.
    if (slot->m_nConfigID != 0 && slot->m_nKind == kItemDataSkill) {
        if (const auto player = GameSence::GetInstance()->GetPlayerSelf();
            player && player->GetPrepareSkillID() == slot->m_nConfigID)
            player->SetPrepareSkillID(CPlayerSelf::kNoSkill);
    }
    if (place && carried.m_nIconID != 0 && carried.m_nConfigID != 0) {
        slot->m_nKind = carried.m_nKind;
        slot->m_nConfigID = carried.m_nConfigID;
        slot->m_nGUID = carried.m_nGUID;
        slot->m_nIconID = carried.m_nIconID;
        slot->m_bFilled = true;
        SetChildImage(SlotImage(number), ImageOf(*slot));
    }
    // Cleared even if nothing was placed, so the next tap on an empty slot does not place this
    // item again.
    carried.ClearData();
    MouseManagerCL::GetInstance()->SetMouseImageInfo(0, 0, 0);
    CheckAndRemoveSameSkill(number);
    Save();
    if (SkillBar* bar = FindSkillBar())
        bar->ChangeSkillPrepareState();
}

void RoleSkillSet::SkillClear_OnLBtnUp(EventDataD& event)
{
    if (ItemGUIData* slot = SlotOf(event)) {
        Empty(*slot);
        SetChildImage(SlotImage(static_cast<int>(event.m_pWnd->GetWndParam())), 0);
        Save();
    }
}

// Changes only the picture; the slot's stored content stays as it is.
void RoleSkillSet::SkillSetSetSkillImage(int slot, uint32_t icon)
{
    SetChildImage(SlotImage(slot), ConvertImageId::GetSkillIconImageID(icon));
}

// With skill 31 in slots 2 and 7, a call for slot 7 empties slot 2. Items may repeat, as only
// skills are compared.
void RoleSkillSet::CheckAndRemoveSameSkill(int slot)
{
    if (m_allowSameSkill || slot < 0 || slot >= std::ssize(Slots()) || slot >= kSlotCount)
        return;
    const ItemGUIData& kept = Slots()[slot];
    if (kept.m_nConfigID == 0 || kept.m_nKind != kItemDataSkill)
        return;
    for (int other = 0; other < kSlotCount && other < std::ssize(Slots()); ++other) {
        ItemGUIData& entry = Slots()[other];
        if (other != slot && entry.m_nKind == kItemDataSkill && entry.m_nConfigID == kept.m_nConfigID) {
            Empty(entry);
            SetChildImage(SlotImage(other), 0);
        }
    }
}

// Without a skill bar nothing is sent, but the item data for the windows is still invalidated.
void RoleSkillSet::Save()
{
    if (const SkillBar* bar = FindSkillBar())
        bar->SaveToServer();
    GameItemData::GetInstance()->InvalidateGUIData();
}
