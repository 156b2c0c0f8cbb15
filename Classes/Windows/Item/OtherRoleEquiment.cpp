/*
 * Shows another role's identity and worn items in a grid of cells and on a figure. SetPlayerInfo
 * stores who is on view, and SetEquiement replaces the items as a whole. Each accepted item goes
 * three ways: into the window's own site cells, which feed the controls, into GameItemData as a
 * temporary item, and into the target model shared through GUIDataManager. The last two outlive a
 * single call, so the destructor has to withdraw them.
 */
#include "Classes/Windows/Item/OtherRoleEquiment.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Item/EquipmentCells.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <ranges>

namespace {

constexpr int kTextFamilyLine = 124;
constexpr uint32_t kNoTextLimitFlag = 0x200000;
constexpr uint32_t kValueFlags = 0x400000;
constexpr int kPureRed = 23;

constexpr uint32_t kBareBodyMan = 1990401001;
constexpr uint32_t kBareBodyWoman = 1990401002;
constexpr uint32_t kBareHeadMan = 1990401250;
constexpr uint32_t kBareHeadWoman = 1990401251;

RoleEquimentData& Target()
{
    return GUIDataManager::GetInstance()->GetTarRoleEquiment();
}

/// Empties the shared model of the equipment on view; its sites stay.
void ClearTarget()
{
    for (ItemGUIDataCL& slot : std::views::values(Target()))
        slot.ClearData();
}

std::string CellName(int cell)
{
    return Format("Equiment%d", cell);
}

}  // namespace

OtherRoleEquiment::OtherRoleEquiment(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("OtherRoleEquiment");
    AddFlagsM(kWndTopOnActivate);
    CloseOnTap("Close");
    // These handlers read the name and GUID when tapped, not when bound, because SetPlayerInfo
    // supplies them only after construction.
    OnTap("Friend", [this] { CFriendDataMgr::GetInstance()->ReqForAddFriend(m_strPlayerName); });
    OnTap("Trade", [this] { CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(m_nPlayerGUID); });
    OnTap("PrivateTalk", [this] { Tools::StartPrivateChat(m_strPlayerName); });
    // Only a server that ships the fashion view offers its button.
    if (FindChild("FashionBtn"))
        OnTap("FashionBtn", [this] { LuaApi::Lua_OpenWindow(GetGUIID(), "OtherFashionEquiment.lua"); });
    for (const char* label : {"RoleLevel", "RoleName"})
        MakeLabel(label, kValueFlags);
    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        family->SetEditEnable(false);
        family->AddFlagsM(kNoTextLimitFlag);
        OnTap("FamilyNameEdit", &OtherRoleEquiment::RichEdit_OnLButtonUp);
    }
    // The sites entered here are the ones this window knows. GetSiteCell never adds to them, so
    // SetEquiement skips an item whose position lies outside both ranges.
    for (const SiteRange range : {kEquipSites, kMoreEquipSites}) {
        for (int site = range.first; site <= range.Last(); ++site) {
            ItemGUIDataCL& cell = m_SiteCells[site];
            cell.m_nPos = site;
            cell.m_bFilled = true;
        }
    }
    for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
        if (auto* cell = FindChild<RDItemCtrlCL>(CellName(index))) {
            cell->SetRBtnUse(false);
            cell->SetFitSize(false);
            cell->SetWndParam(index);
        }
    }
    // Must follow the loop that creates the site cells, since FillCells passes over a control that
    // has no model. The controls are thus bound to empty models before the first items arrive.
    FillCells();
    if (RDWnd2DBaseCL* frame = Child("EnhanceMagic")) {
        frame->SetCanRevMsg(false);
        frame->SetVisibleM(false);
    }
    if (auto* medal = Bind("EnhanceLv", WndEvent::TipsInit, &OtherRoleEquiment::OnInitTip)) {
        medal->SetTipFunction("tipLayoutFunctionMedal");
        medal->SetVisibleM(false);
    }
    EquipmentCells::GiveFigureCells(*this, m_Avatar);
}

OtherRoleEquiment::~OtherRoleEquiment()
{
    // ClearItem covers the window's own cells and temporary items but not the shared model, so
    // both calls are needed, here as in SetEquiement.
    ClearItem();
    ClearTarget();
}

ItemGUIDataCL* OtherRoleEquiment::GetSiteCell(int site)
{
    // Uses find because the index operator would insert a cell for an unknown site, and items that
    // are not worn would then be accepted.
    const auto found = m_SiteCells.find(site);
    return found != m_SiteCells.end() ? &found->second : nullptr;
}

bool OtherRoleEquiment::ShowsHero() const
{
    // The GUID is 0 until SetPlayerInfo has run, and that counts as no hero.
    return m_nPlayerGUID != 0 && IsHeroGUID(m_nPlayerGUID);
}

void OtherRoleEquiment::SetPlayerInfo(uint64_t guid, const std::string& name, int level, const std::string& familyName,
                                      const std::string& familyTitle, uint8_t sex, uint8_t job)
{
    // Stored before anything else, because ShowsHero reads it below to choose the name's colour
    // and the content of the family line.
    m_nPlayerGUID = guid;
    m_strPlayerName = name;
    m_Avatar.SetShowPlayerInfo(sex, job);
    // The figure wears the player's own hair while the player is in sight.
    if (const RDSmartPtr<CPlayer> shown = GameSence::GetInstance()->GetOtherPlayer(guid))
        m_Avatar.SetDefaultHairImage(EquipmentCells::FigureHairOf(shown->GetRoleProperty()));
    SetChildGbk("RoleLevel", Format("%d", level));
    SetChildGbk("RoleName", name);
    if (auto* label = Child<RDWnd2DEditCL>("RoleName"))
        label->SetTextColor(ShowsHero() ? GameSence::GetInstance()->GetHeroNameColor() : RDColor::COLORTABLE[0]);

    if (auto* family = Child<RDWnd2DRichEditCL>("FamilyNameEdit")) {
        family->Clear();
        std::string line;
        // A hero's line is the filter name of its actor, and stays empty when no such actor is
        // found. For a player, family "A" with title "B" gives "A→B", and a player without a
        // family gets no line.
        if (ShowsHero()) {
            if (const RDSmartPtr<CPlayer> hero = GameSence::GetInstance()->GetOtherPlayer(guid))
                line = hero->GetFilterName();
        } else if (!familyName.empty()) {
            line = familyName + Gbk("→") + familyTitle;
        }
        if (!line.empty())
            family->AddLinkStrItem(line, 0, {}, family->GetCurTextColor());
    }

    const bool man = sex == kSexMan;
    if (auto* body = FindChild<RDWnd2DItemCtrl>("Equiment14"))
        body->SetDefaultID(man ? kBareBodyMan : kBareBodyWoman);
    // The bare head becomes the default and joins the figure as hair only if the head cell exists
    // and has a big icon type; otherwise the figure keeps what it had.
    if (auto* head = FindChild<RDWnd2DItemCtrl>("Equiment0"); head && head->GetBigIconType() != 0) {
        head->SetDefaultID(man ? kBareHeadMan : kBareHeadWoman);
        m_Avatar.SetItemCtrl(head, AvatarShowContainer::kHair);
    }
    // Comes last, after the sex, the hair and the default images have been set.
    m_Avatar.UpdataCtr();
}

void OtherRoleEquiment::ClearItem()
{
    for (const uint64_t guid : m_Items)
        GameItemData::GetInstance()->DelTempItem(guid);
    // Emptied so that a later call, such as the destructor's, does not withdraw the same GUIDs a
    // second time.
    m_Items.clear();
    for (ItemGUIDataCL& cell : std::views::values(m_SiteCells)) {
        cell.ClearData();
        // Set again after ClearData, so that the site counts as open even with no item in it.
        cell.m_bFilled = true;
    }
}

void OtherRoleEquiment::SetEquiement(std::span<const Proto::ITEM_INFO> items)
{
    // Both clearings come before the loop; run later, they would remove the items just registered.
    ClearItem();
    ClearTarget();
    for (const Proto::ITEM_INFO& item : items) {
        ItemGUIDataCL* cell = GetSiteCell(item.position);
        if (!cell)
            continue;
        // Recorded for each accepted item, so that ClearItem can withdraw it later. If two items
        // name the same position, the later one takes the cell, but both GUIDs are remembered and
        // withdrawn.
        m_Items.push_back(item.itemGuid);
        Proto::ITEM_INFO kept = item;
        GameItemData::GetInstance()->AddTempItem(kept);
        cell->m_nGUID = item.itemGuid;
        cell->m_nConfigID = item.itemId;
        cell->m_nCount = item.amount;
        cell->m_nKind = kItemDataItem;
        // Copied only once the cell is complete, as the shared model receives the cell's values at
        // this moment.
        Target()[item.position] = *cell;
    }
    FillCells();
    EquipmentCells::ShowMedal(*this, LuaHelp::GetEquipedBaseRefineLevel(false));
    m_Avatar.UpdataCtr();
}

void OtherRoleEquiment::FillCells()
{
    for (int index = 0; index < EquipmentCells::kCellCount; ++index) {
        auto* cell = FindChild<RDItemCtrlCL>(CellName(index));
        // Controls are numbered by cell and models by site; SiteOfCell translates between them. A
        // layout may lack a control, in which case that cell is passed over.
        ItemGUIDataCL* model = GetSiteCell(EquipmentCells::SiteOfCell(index));
        if (!cell || !model)
            continue;
        model->m_bFilled = true;
        cell->SetItemInfo(model);
        cell->SetRBtnUse(false);
        Tools::UpdateRefineAnimate(cell);
        cell->SetRenderTipUI(true);
    }
    EquipmentCells::ShowFigureSites(*this, [this](int site) { return GetSiteCell(site); });
}

void OtherRoleEquiment::RefreshFigure()
{
    // The items themselves are unchanged here, so the cells, the temporary items and the shared
    // model are left alone.
    EquipmentCells::ShowFigureSites(*this, [this](int site) { return GetSiteCell(site); });
    m_Avatar.UpdataCtr();
}

void OtherRoleEquiment::OnInitTip(EventDataD& event)
{
    if (GUITipBase* tip = EquipmentCells::NewMedalTip(event))
        EquipmentCells::FillMedalTip(*tip, LuaHelp::GetEquipedBaseRefineLevel(false));
}

void OtherRoleEquiment::RichEdit_OnLButtonUp(EventDataD& event)
{
    // A hero's line holds a name and not a family, so a tap on it does nothing.
    if (ShowsHero())
        return;
    const auto* family = dynamic_cast<RDWnd2DRichEditCL*>(event.m_pWnd);
    if (family && family->GetSelectItem())
        Tools::AddTempSystemInfo(Text(kTextFamilyLine), RDColor::COLORTABLE[0], RDColor::COLORTABLE[kPureRed]);
}
