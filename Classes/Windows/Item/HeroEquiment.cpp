/*
 * Ties the equipment cells to the table of worn items that GUIDataManager holds, and refreshes the
 * cells, the figure and the medal from it. The constructor finds the controls by name, binds their
 * events and then runs both refreshes itself, so the page is filled before the first notice
 * arrives. Clicks on cells are passed on to GameWndLibAPI. GUIFormManager counts the page as an
 * open item window from the end of the constructor until the destructor.
 */
#include "Classes/Windows/Item/HeroEquiment.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Item/EquipmentCells.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <ranges>

namespace {

constexpr int kTextFamilyLine = 113;
constexpr uint32_t kNoTextLimitFlag = 0x200000;
constexpr uint32_t kNameFlag = 0x400000;
constexpr RDColor kPageGlow = 0x1effffff;

// A reference to the shared table, keyed by equipment site and not by cell: flags written through
// it change the one copy that GUIDataManager holds.
RoleEquimentData& Worn()
{
    return GUIDataManager::GetInstance()->GetHeroEquiment();
}

std::string CellName(int cell)
{
    return Format("Equiment%d", cell);
}

// Null when the event has no window or one of another class; the click handlers pass that null on
// as it is.
RDWnd2DItemCtrl* CellOf(const EventDataD& event)
{
    return dynamic_cast<RDWnd2DItemCtrl*>(event.m_pWnd);
}

}  // namespace

HeroEquiment::HeroEquiment(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build("HeroEquiment");
    if (auto* heroName = FindChild<RDWnd2DEditCL>("RoleName")) {
        MakeLabel("RoleName", kNameFlag);
        heroName->SetTextColor(GameSence::GetInstance()->GetHeroNameColor());
    }
    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        family->SetEditEnable(false);
        family->AddFlagsM(kNoTextLimitFlag);
        OnTap("FamilyNameEdit", &HeroEquiment::RichEdit_OnLButtonUp);
    }
    if (auto* medal = Bind("EnhanceLv", WndEvent::TipsInit, &HeroEquiment::OnInitTip)) {
        medal->SetTipFunction("tipLayoutFunctionMedal");
        // Hidden at first; UpdateDataTOGUI, called further down, hands the refine level to
        // ShowMedal.
        medal->SetVisibleM(false);
    }
    for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
        auto* cell = FindChild<RDWnd2DItemCtrl>(CellName(index));
        // The page's script may leave a cell out, and the others still get their handlers.
        if (!cell)
            continue;
        OnTap(CellName(index), &HeroEquiment::Equiment_OnLButtonUp);
        Bind(CellName(index), WndEvent::RButtonUp, &HeroEquiment::Equiment_OnRButtonUp);
        // The cell's number travels with the window, so that a handler can tell from the event
        // alone which cell was meant.
        cell->SetWndParam(index);
        cell->SetRBtnUse(false);
        cell->SetShowQualityArrow(false);
    }
    UpdateDataTOGUI();
    UpdataHeroProperty();
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndHeroEquiment);
}

HeroEquiment::~HeroEquiment()
{
    // Peeked at, not fetched with GetInstance, because the manager may no longer exist when the
    // page is destroyed.
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndHeroEquiment);
}

void HeroEquiment::UpdateDataTOGUI()
{
    if (IsLiveM()) {
        // The flags are set for the whole table before any cell is handed its record.
        for (ItemGUIDataCL& slot : std::views::values(Worn())) {
            slot.m_nKind = kItemDataHeroItem;
            slot.m_bFilled = true;
        }
        for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
            if (auto* cell = FindChild<RDWnd2DItemCtrl>(CellName(index))) {
                // Cells and sites are numbered differently, so the table must be asked for the
                // site that belongs to the cell.
                cell->SetItemInfo(&Worn()[EquipmentCells::SiteOfCell(index)]);
                Tools::UpdateRefineAnimate(cell);
            }
        }
        EquipmentCells::ShowFigureSites(*this, [](int site) { return &Worn()[site]; });
    }
    // Outside the test for a live page, so the medal is brought up to date in either case.
    EquipmentCells::ShowMedal(*this, LuaHelp::GetHeroEquipedBaseRefineLevel());
}

void HeroEquiment::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!IsLiveM() || !hero)
        return;
    // The panel shows both too, so the page's script may leave them out.
    if (FindChildM("RoleLevel"))
        SetChildGbk("RoleLevel", Format("%d", hero->GetRoleProperty()[RoleAttr::Level]));
    if (FindChildM("RoleName"))
        SetChildGbk("RoleName", hero->GetPlayerName());
    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        // Emptied first, since each notice adds the line anew. A hero without a family name leaves
        // the field empty.
        family->Clear();
        if (const std::string name = hero->GetFamilyName(); !name.empty())
            family->AddString(name + Gbk("→") + hero->GetFamilyTitle());
    }
}

void HeroEquiment::Equiment_OnLButtonUp(EventDataD& event)
{
    GameWndLibAPI::HeroEquimentOnLBtnUp(CellOf(event));
}

void HeroEquiment::Equiment_OnRButtonUp(EventDataD& event)
{
    GameWndLibAPI::HeroEquimentOnRBtnUp(CellOf(event));
}

void HeroEquiment::Equiment_OnRButtonDown(EventDataD& event)
{
    if (event.m_pWnd)
        m_pressedCell = static_cast<int>(event.m_pWnd->GetWndParam());
}

void HeroEquiment::PutPackageItemToRoleEquipment(int position, int packageIndex)
{
    GameWndLibAPI::PutPackageItemToHeroEquipment(position, packageIndex);
}

void HeroEquiment::OnInitTip(EventDataD& event)
{
    if (GUITipBase* tip = EquipmentCells::NewMedalTip(event))
        EquipmentCells::FillMedalTip(*tip, LuaHelp::GetHeroEquipedBaseRefineLevel());
}

void HeroEquiment::RichEdit_OnLButtonUp(EventDataD& event)
{
    const auto* family = dynamic_cast<RDWnd2DRichEditCL*>(event.m_pWnd);
    // The line appears only if the tap left an item of the rich text selected.
    if (family && family->GetSelectItem())
        Tools::AddTempSystemInfo(Text(kTextFamilyLine), RDColor::COLORTABLE[0], RDColor::COLORTABLE[RDColor::kPureRed]);
}

bool HeroEquiment::DrawM(ICanvas* canvas)
{
    // Holds for what is drawn from here until DrawPostM, which must put the general glow back or
    // the page's colour would spill onto later windows.
    canvas->SetGrowColor(kPageGlow);
    return GameWnd::DrawM(canvas);
}

void HeroEquiment::DrawPostM(ICanvas* canvas)
{
    GameWnd::DrawPostM(canvas);
    // After the base call, so that its drawing still gets the page's glow.
    canvas->SetGrowColor(GameStatus::GetInstance()->m_glowColor);
}
