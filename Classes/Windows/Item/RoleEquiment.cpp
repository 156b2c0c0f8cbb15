/*
 * Shows the player's worn items, figure and progress, and passes taps on the cells to
 * GameWndLibAPI. The worn items are not kept here: the page works on the container in
 * GUIDataManager, and the cells and the figure are given pointers to its entries. UpdateDataTOGUI
 * refreshes whatever depends on those items, while UpdataRoleProperty, the observer's callback,
 * refreshes level, family and experience. The constructor registers the page, builds the controls
 * and then runs both once, so they must cope with a player who does not exist yet.
 */
#include "Classes/Windows/Item/RoleEquiment.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Item/EquipmentCells.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <ranges>

namespace {

constexpr int kTextFamilyLine = 112;
constexpr uint32_t kNoTextLimitFlag = 0x200000;

// Returns a reference to the shared container, so writes through it reach all other users of the
// worn items.
RoleEquimentData& Worn()
{
    return GUIDataManager::GetInstance()->GetRoleEquiment();
}

std::string CellName(int cell)
{
    return Format("Equiment%d", cell);
}

}  // namespace

RoleEquiment::RoleEquiment(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    BuildScript("RoleEquiment");
    // The medal starts hidden; the call of UpdateDataTOGUI further down hands the refine level to
    // ShowMedal.
    if (auto* medal = Bind("EnhanceLv", WndEvent::TipsInit, &RoleEquiment::OnInitTip)) {
        medal->SetTipFunction("tipLayoutFunctionMedal");
        medal->SetVisibleM(false);
    }
    EquipmentCells::GiveFigureCells(*this, m_avatar);
    UpdateDataTOGUI();
    for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
        auto* cell = FindChild<RDWnd2DItemCtrl>(CellName(index));
        if (!cell)
            continue;
        OnTap(CellName(index), &RoleEquiment::Equiment_OnLButtonUp);
        Bind(CellName(index), WndEvent::RButtonUp, &RoleEquiment::Equiment_OnRButtonUp);
        // The cell's index is kept as its window parameter, from which a button handler can read
        // which cell was pressed.
        cell->SetWndParam(index);
        cell->SetRBtnUse(false);
        cell->SetShowQualityArrow(false);
    }
    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        // The family line is for display, yet it still answers taps, which RichEdit_OnLButtonUp
        // handles.
        family->SetEditEnable(false);
        family->AddFlagsM(kNoTextLimitFlag);
        OnTap("FamilyNameEdit", &RoleEquiment::RichEdit_OnLButtonUp);
    }
    UpdataRoleProperty();
    // The request needs the player's ID, so it is left out while there is no player object.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        CFriendDataMgr::ReqForPlayerInfoEx(player->GetID());
}

void RoleEquiment::UpdateDataTOGUI()
{
    // Kind and filled flag are set on the shared entries before the cells below are given them.
    for (ItemGUIDataCL& slot : std::views::values(Worn())) {
        slot.m_nKind = kItemDataItem;
        slot.m_bFilled = true;
    }
    for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
        if (auto* cell = FindChild<RDWnd2DItemCtrl>(CellName(index))) {
            cell->SetBigIconInnerOffset(0, 0);
            // Cell numbers are not used as sites directly; SiteOfCell translates them. The cell
            // receives the address of the container's entry.
            cell->SetItemInfo(&Worn()[EquipmentCells::SiteOfCell(index)]);
            Tools::UpdateRefineAnimate(cell);
        }
    }
    // The default hair depends on the role's properties, so without a player the figure keeps what
    // it had.
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole())
        m_avatar.SetDefaultHairImage(EquipmentCells::FigureHairOf(player->GetRoleProperty()));
    EquipmentCells::ShowFigureSites(*this, [](int site) { return &Worn()[site]; });
    EquipmentCells::ShowMedal(*this, LuaHelp::GetEquipedBaseRefineLevel(true));
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole()) {
        const SRoleProp& role = player->GetRoleProperty();
        m_avatar.SetShowPlayerInfo(role[RoleAttr::Sex], role[RoleAttr::Job]);
    }
    // Comes last, after hair, worn sites, sex and job have been handed to the figure, so that one
    // refresh covers them all.
    m_avatar.UpdataCtr();
}

// Without a player nothing changes, and the controls keep their last values.
void RoleEquiment::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    SetChildGbk("RoleLevel", Format("%d", role[RoleAttr::Level]));
    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        // Cleared first because the text is added and not replaced; a player without a family is
        // left with an empty line.
        family->Clear();
        if (const std::string name = player->GetFamilyName(); !name.empty())
            family->AddString(name + Gbk("→") + player->GetFamilyTitle());
    }

    const DATA::RoleConfig* levels = DBManager::GetInstance()->GetRoleConfig();
    const DATA::Role* level =
        levels ? levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])) : nullptr;
    // With no table, or no row for this level and job, the experience text and bar stay as they
    // are, though level and family above are already updated.
    if (!level)
        return;
    const auto experience = static_cast<int64_t>(role[RoleExtAttr::Exp]);
    SetChildGbk("ExpEdit", Format("%lld / %lld", experience, static_cast<int64_t>(level->upgradeExp)));
    if (auto* bar = Child<RDWnd2DImageCL>("ExpImg")) {
        // 250 of 1000 gives 0.25, so a quarter of the bar's width is drawn. A requirement of 0
        // counts as share 0 to avoid the division, and 1500 of 1000 is cut to 1 in the bar while
        // the text still shows both numbers.
        const double share = level->upgradeExp > 0 ? static_cast<double>(experience) / level->upgradeExp : 0;
        bar->SetDrawRect(0, static_cast<float>(std::clamp(share, 0.0, 1.0)), 0, 1);
    }
}

RDWnd2DItemCtrl* RoleEquiment::CellOf(const EventDataD& event) const
{
    // Null when the event comes from a window that is not an item cell.
    return dynamic_cast<RDWnd2DItemCtrl*>(event.m_pWnd);
}

void RoleEquiment::Equiment_OnLButtonUp(EventDataD& event)
{
    GameWndLibAPI::RoleEquimentOnLBtnUp(CellOf(event));
    // The figure is refreshed right after the tap has been dealt with, without waiting for
    // UpdateDataTOGUI.
    m_avatar.UpdataCtr();
}

void RoleEquiment::Equiment_OnRButtonUp(EventDataD& event)
{
    GameWndLibAPI::RoleEquimentOnRBtnUp(CellOf(event));
}

void RoleEquiment::Equiment_OnRButtonDown(EventDataD& event)
{
    if (event.m_pWnd)
        m_pressedCell = static_cast<int>(event.m_pWnd->GetWndParam());
}

void RoleEquiment::PutPackageItemToRoleEquipment(int position, int packageIndex)
{
    GameWndLibAPI::PutPackageItemToRoleEquipment(position, packageIndex);
}

void RoleEquiment::Fashion_OnLButtonUp(EventDataD&)
{
    LuaApi::Lua_OpenWindow(GetGUIID(), "FashionEquiment.lua");
}

void RoleEquiment::OnInitTip(EventDataD& event)
{
    // Reads the refine level with the same call as ShowMedal, so tip and medal agree.
    if (GUITipBase* tip = EquipmentCells::NewMedalTip(event))
        EquipmentCells::FillMedalTip(*tip, LuaHelp::GetEquipedBaseRefineLevel(true));
}

void RoleEquiment::RichEdit_OnLButtonUp(EventDataD& event)
{
    const auto* family = dynamic_cast<RDWnd2DRichEditCL*>(event.m_pWnd);
    // A tap beside the text selects no item and prints nothing; only a hit on one adds the system
    // line.
    if (family && family->GetSelectItem())
        Tools::AddTempSystemInfo(Text(kTextFamilyLine), RDColor::COLORTABLE[0], RDColor::COLORTABLE[RDColor::kPureRed]);
}
