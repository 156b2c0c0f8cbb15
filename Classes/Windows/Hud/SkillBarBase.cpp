/*
 * Holds what both skill bars share: opening a script, finding its cells and filling them from the
 * quick bar's slots. A bar calls OpenScript() first, then AdoptCell() for each number, and only
 * then FillCells(), which goes through the adopted cells alone. The slots belong to
 * GUIDataManager, so both bars work on the same data.
 */
#include "Classes/Windows/Hud/SkillBarBase.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/Windows/Hud/SkillBar2.h"
#include "Classes/Windows/Hud/SkillBarCtrlFactory.h"
#include "Classes/Windows/Hud/SkillBarItemCtrl.h"
#include "Classes/Windows/Item/ItemCtrlCLFactoryCL.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"

namespace {

constexpr int kCellZOrder = 100;
constexpr int kSkillPageValue = 0;  // the bar's user value

}  // namespace

SkillBarBase::SkillBarBase(const std::string& name, RDWndBaseCL* parent, Rank rank)
    : GameWnd(name, parent), m_rank(rank)
{}

ItemGUIData& SkillBarBase::Slot(int number)
{
    // at() throws for a number outside the data, so callers have to keep to existing slots.
    return GUIDataManager::GetInstance()->GetSkillBarData().at(number);
}

bool SkillBarBase::IsInMobaMatch()
{
    return MOBAManager::IsOn() && GameStatus::GetInstance()->m_inMobaMatch;
}

bool SkillBarBase::OpenScript(const std::string& fileName)
{
    // The factory is global. It is exchanged only while the script runs, so that this bar's item
    // controls come from SkillBarCtrlFactory, and it is put back whether or not the script opened.
    ItemCtrlCLFactoryBase::SetInistance(SkillBarCtrlFactory::Instance());
    const bool opened = LuaApi::Lua_OpenWindow(GetGUIID(), fileName);
    ItemCtrlCLFactoryBase::SetInistance(ItemCtrlCLFactoryCL::Instance());
    return opened;
}

SkillBarItemCtrl* SkillBarBase::AdoptCell(const RDWndBaseCL* holder, int number)
{
    // Marks the slot even when the script has no such cell.
    Slot(number).m_bFilled = true;
    auto* cell = holder ? holder->FindChild<SkillBarItemCtrl>(Format("Skill%d", number)) : nullptr;
    if (!cell)
        return nullptr;
    cell->SetRBtnUse(false);
    cell->GetNode()->SetZOrder(kCellZOrder);
    m_cells[number] = WndHandle<SkillBarItemCtrl>(cell);
    return cell;
}

SkillBarItemCtrl* SkillBarBase::GetCell(int number) const
{
    const auto found = m_cells.find(number);
    // Null for a number that was not adopted and for a cell that is gone, so callers have to
    // check.
    return found != m_cells.end() ? found->second.GetLive() : nullptr;
}

void SkillBarBase::HideItemMarks(SkillBarItemCtrl& cell)
{
    cell.SetShowQualityArrow(false);
    cell.SetShowLockImage(false);
}

void SkillBarBase::FillCells()
{
    for (const auto& [number, handle] : m_cells) {
        if (SkillBarItemCtrl* cell = handle.GetLive())
            cell->SetItemInfo(&Slot(number));
    }
}

void SkillBarBase::ChangeSkillPrepareState()
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    for (const auto& [number, handle] : m_cells) {
        SkillBarItemCtrl* cell = handle.GetLive();
        // Cells that hold something other than a skill keep their state.
        if (const ItemGUIData& slot = Slot(number); cell && slot.m_nKind == kItemDataSkill)
            cell->SetPrepared(slot.m_nConfigID == player->GetPrepareSkillID());
    }
}

// Goes through the main interface to refresh both bars, whichever one was tapped, since the same
// skill can be in both.
void SkillBarBase::ShowPreparedSkill()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    if (!hud)
        return;
    if (SkillBar* bar = hud->GetSkillBar())
        bar->ChangeSkillPrepareState();
    if (SkillBar2* bar = hud->GetSkillBar2())
        bar->ChangeSkillPrepareState();
}

void SkillBarBase::OpenSkillPage()
{
    GameLuaAPI::OpenSkillSet(GetUserData(kSkillPageValue));
}
