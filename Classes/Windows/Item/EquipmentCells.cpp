#include "Classes/Windows/Item/EquipmentCells.h"

#include "Classes/Actors/SRoleProp.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Classes/Windows/Item/AvatarShowContainer.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemRefineConfig.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

#include <algorithm>

namespace EquipmentCells {

namespace {

/// The first 21 cells, in the order in which the windows lay them out.
constexpr int kFirstSites[] = {2, 9, 14, 12, 15, 8, 3, 4, 10, 11, 6, 7, 16, 1, 5, 13, 17, 18, 19, 20, 21};
/// Cells past those show sites 411 and up.
constexpr int kMoreSitesOffset = 390;

struct FigureCell {
    const char* name;
    int layer;
    bool needsBigIcon;
};

/// A later cell of a layer replaces an earlier one.
constexpr FigureCell kFigureCells[] = {
    {"WingShow", AvatarShowContainer::kWing, false},    {"Equiment0", AvatarShowContainer::kHair, true},
    {"Equiment13", AvatarShowContainer::kWeapon, true}, {"Equiment14", AvatarShowContainer::kBody, true},
    {"Equiment16", AvatarShowContainer::kShield, true}, {"BodyShow", AvatarShowContainer::kBody, true},
    {"WeapShow", AvatarShowContainer::kWeapon, true},   {"HairShow", AvatarShowContainer::kHair, true},
    {"ShieldShow", AvatarShowContainer::kShield, true},
};

/// The hair's layer shows the helmet's place: a worn hat or helmet, else the bare hair that is its default picture.
constexpr const char* kHairCell = "HairShow";
/// Plus a hair part of the world: the figure's picture of that hair.
constexpr uint32_t kHairFigures = 1891200000;
constexpr std::pair<const char*, int> kFigureSites[] = {
    {"WingShow", 14}, {"BodyShow", 5}, {"WeapShow", 1}, {"ShieldShow", 17}, {kHairCell, 2}};

const DATA::ItemRefine* FindRefine(int level)
{
    const DATA::ItemRefineConfig* table = DBManager::GetInstance()->GetItemRefineConfig();
    return table ? table->Get(static_cast<uint32_t>(level)) : nullptr;
}

}  // namespace

int SiteOfCell(int cell)
{
    if (cell < 0 || cell >= kCellCount)
        return 0;
    return cell < std::ssize(kFirstSites) ? kFirstSites[cell] : cell + kMoreSitesOffset;
}

void ShowFigureSites(RDWnd2DBaseCL& window, const std::function<ItemGUIData*(int site)>& modelOf)
{
    // While hats are hidden the figure shows the hair, as the world does.
    const bool hatsHidden = GameSence::GetInstance()->GetHideHats();
    for (const auto& [name, site] : kFigureSites) {
        if (auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(window.GetChildM(name)))
            cell->SetItemInfo(hatsHidden && name == std::string_view(kHairCell) ? nullptr : modelOf(site));
    }
}

uint32_t FigureHairOf(const SRoleProp& role)
{
    // Under a hat the world keeps the hair beneath it, which is what shows while hats are hidden.
    const bool wearsHat = static_cast<uint8_t>(role.hairColor) == kHatHairColor;
    const uint32_t part = wearsHat ? role.bareHairId : role.hairId;
    return part != 0 ? kHairFigures + part : 0;
}

void GiveFigureCells(RDWnd2DBaseCL& window, AvatarShowContainer& avatar)
{
    for (const auto& [name, layer, needsBigIcon] : kFigureCells) {
        auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(window.GetChildM(name));
        if (cell && (!needsBigIcon || cell->GetBigIconType() != 0))
            avatar.SetItemCtrl(cell, layer);
    }
}

void ShowMedal(RDWnd2DBaseCL& window, int refineLevel)
{
    RDWnd2DBaseCL* frame = FindControl(&window, "EnhanceMagic");
    auto* medal = FindControl<RDWnd2DImageCL>(&window, "EnhanceLv");
    if (!frame || !medal)
        return;
    frame->SetVisibleM(false);
    medal->SetVisibleM(false);
    const DATA::ItemRefine* refine = FindRefine(refineLevel);
    if (!refine || refine->icon == 0)
        return;
    medal->SetImageID(static_cast<uint32_t>(refine->icon));
    const RDSize medalSize = medal->GetSizeM();
    const RDSize frameSize = frame->GetSizeM();
    medal->SetPosM(frame->GetPosM().x + (frameSize.width - medalSize.width) / 2,
                   frame->GetPosM().y + (frameSize.height - medalSize.height) / 2);
    frame->SetVisibleM(true);
    medal->SetVisibleM(true);
}

GUITipBase* NewMedalTip(const EventDataD& event)
{
    GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
    RDWnd2DBaseCL* medal = event.m_pWnd ? event.m_pWnd->As2D() : nullptr;
    if (!tip || !medal)
        return nullptr;
    const auto isOpen = [tip](const WndHandle<GUITipBase>& other) {
        const GUITipBase* open = other.GetLive();
        return open && open != tip;
    };
    return std::ranges::none_of(medal->GetTipData(), isOpen) ? tip : nullptr;
}

void FillMedalTip(GUITipBase& tip, int refineLevel)
{
    tip.AddParam("LEVEL", refineLevel);
    const DATA::ItemRefineConfig* table = DBManager::GetInstance()->GetItemRefineConfig();
    if (!table)
        return;
    tip.AddParam("ITEMCOUNT", table->records.size());
    if (const DATA::ItemRefine* refine = FindRefine(refineLevel)) {
        for (int index = 0; index < std::ssize(refine->atts); ++index) {
            tip.AddParam(Format("ATT%d", index + 1), refine->atts[index].att);
            tip.AddParam(Format("ATTVALUE%d", index + 1), refine->atts[index].attValue);
        }
    }
}

}  // namespace EquipmentCells
