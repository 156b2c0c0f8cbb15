// The skill bar page of the character panel: the player's skills and items as icons, and the 30 slots of the skill
// bar. A tapped or dragged icon goes into a slot, a slot's content can be moved or cleared, and every change is saved
// to the server through the skill bar.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ItemGUIData;

class RoleSkillSet final : public GameWnd {
public:
    static constexpr int kSlotCount = 30;
    /// What a list icon's window parameter names: a skill above the first number, an item above the second.
    static constexpr int kSkillParam = 2000000;
    static constexpr int kItemParam = 1000000;

    RoleSkillSet(const std::string& name, RDWndBaseCL* parent);
    ~RoleSkillSet() override;

    void SkillItemImage_OnLBtnDown(EventDataD& event);
    void SkillItemImage_OnLBtnUp(EventDataD& event);
    void SkillSet_OnLBtnDown(EventDataD& event);
    void SkillSet_OnLBtnUp(EventDataD& event);
    void SkillClear_OnLBtnUp(EventDataD& event);
    void SkillSetSetSkillImage(int slot, uint32_t icon);
    /// Unless the same skill may lie in several slots, empties the others that hold the skill of `slot`.
    void CheckAndRemoveSameSkill(int slot);

private:
    static constexpr int kNoPress = -10000;
    static constexpr int kMoveDistance = 100;

    /// The picture of a slot's content: a skill's or an item's icon; 0 for nothing.
    static uint32_t ImageOf(const ItemGUIData& entry);
    static void Save();
    static ItemGUIData* SlotOf(const EventDataD& event);
    std::string SlotImage(int slot) const;
    void ShowSlots();

    int m_pressX = kNoPress;
    int m_pressY = kNoPress;
    bool m_allowSameSkill = true;
};
