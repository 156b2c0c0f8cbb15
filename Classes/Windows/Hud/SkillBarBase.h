// What the two skill bars share: cells that show slots of the quick bar, and what a tap on one of them does.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <map>

class CPlayerSelfCL;
class ItemGUIData;
class SkillBarItemCtrl;
namespace DATA {
struct Skill;
}

class SkillBarBase : public GameWnd {
public:
    /// Makes the cell of the player's prepared skill glow.
    void ChangeSkillPrepareState();
    /// On both bars of the main interface.
    static void ShowPreparedSkill();

protected:
    enum class Rank { Main, Second };

    SkillBarBase(const std::string& name, RDWndBaseCL* parent, Rank rank);

    static ItemGUIData& Slot(int number);
    static bool IsInMobaMatch();

    /// Runs a script whose item cells become skill cells. False when it is missing.
    bool OpenScript(const std::string& fileName);
    /// Takes on the child of `holder` that is named after the slot; null when the script has made none.
    SkillBarItemCtrl* AdoptCell(const RDWndBaseCL* holder, int number);
    SkillBarItemCtrl* GetCell(int number) const;
    static void HideItemMarks(SkillBarItemCtrl& cell);
    void FillCells();

    /// Uses the slot's item or skill (SkillBarBase_Tap.cpp).
    void TapSlot(int number);
    /// For a tap that finds nothing to use.
    virtual void OpenSkillPage();

private:
    bool IsMain() const { return m_rank == Rank::Main; }
    void TapItem(ItemGUIData& slot, CPlayerSelfCL& player);
    bool UseItemOfKind(int itemId, CPlayerSelfCL& player);
    void TapSkill(int number, CPlayerSelfCL& player);
    bool KeepTarget() const;
    void Cast(ItemGUIData& slot, const DATA::Skill& skill, CPlayerSelfCL& player);

    Rank m_rank;
    std::map<int, WndHandle<SkillBarItemCtrl>> m_cells;  ///< by slot
};
