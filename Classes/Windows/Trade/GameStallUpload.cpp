/*
 * Shows the unbound items of the package as a grid from which the player picks what to put on the
 * stall. The constructor hides the stall window and builds one cell per item; the destructor shows
 * the stall again. A tap marks one cell through Select, and DrawM turns that mark into m_current
 * on each frame, which the upload button then reads. Whether an item is on the stall is looked up
 * in the shared goods list, so the cells follow changes made by the stall window.
 */
#include "Classes/Windows/Trade/GameStallUpload.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

constexpr char kList[] = "PackageItemList";
constexpr char kTipPanel[] = "GUITipPanel";
constexpr int kTipWidth = 350;
constexpr uint32_t kCellImage = 1850400004;
constexpr int kTextOnStallAlready = 189;
constexpr int kPackageItemType = 1;

// True only for priced goods; an item whose price dialog is still open has no entry unless it was
// priced before.
bool IsOnStall(uint64_t guid)
{
    const auto& goods = GUIDataManager::GetInstance()->GetStallItemData();
    return std::ranges::find(goods, guid, &StallItemData::guid) != goods.end();
}

}  // namespace

GameStallUpload::GameStallUpload(const std::string& name) : GameWnd(name)
{
    BuildScript();
    OnTap("Close", [] { CloseWnd<GameStallUpload>(); });
    OnTap("EquipUpload", &GameStallUpload::EquipUpload_OnLButtonUp);
    if (auto* stall = GetWnd<GameStall>())
        stall->SetVisibleM(false);

    RDWnd2DBaseCL* list = Child(kList);
    if (!list)
        return;
    GameItemData* store = GameItemData::GetInstance();
    for (ItemGUIData& slot : GUIDataManager::GetInstance()->GetPackageData()) {
        const Proto::ITEM_INFO* item = slot.m_nGUID != 0 ? store->GetItemInfoByIDNoTemp(slot.m_nGUID) : nullptr;
        // Bound items are left out, as GameStall::MoveItemOn would refuse them.
        if (!item || item->bindState != 0)
            continue;
        // Counts the cells made so far, not the package slots, so skipped items leave no gaps.
        // Index kColumns starts the second row, at x 0 and y kCellStep.
        const int index = static_cast<int>(m_cells.size());
        const int x = index % kColumns * kCellStep;
        const int y = index / kColumns * kCellStep;
        auto* cell = dynamic_cast<RDItemCtrlCL*>(GameGUIDataBridge::GetInstance()->CreateItemCtrl(
            Format("PakageItem%d", index), list, kCellImage, RDColor::COLORTABLE[RDColor::kWhite], x, y, kCellSize,
            kCellSize, 0));
        if (!cell)
            continue;
        cell->AttachNode();
        cell->SetSizeM(kCellSize, kCellSize);
        cell->SetWndParam(index);
        cell->SetItemInfo(&slot);
        cell->SetItemType(kPackageItemType);
        cell->SetRBtnUse(false);
        cell->SetDBLBtnUse(false);
        cell->SetOnLButtonUp([this](EventDataD& event) {
            // The chosen item's tip stands in the picker; a floating one would open beneath it and take the next tap.
            if (auto* tapped = dynamic_cast<RDItemCtrlCL*>(event.m_pWnd))
                tapped->DropTipRequest();
            if (event.m_pWnd)
                Select(static_cast<int>(event.m_pWnd->GetWndParam()));
        });
        m_cells.emplace_back(cell);
    }
}

GameStallUpload::~GameStallUpload()
{
    // Looks for the window manager first, because the picker may be destroyed when there is none.
    if (auto* stall = GUIFormManager::PeekInstance() ? GetWnd<GameStall>() : nullptr)
        stall->SetVisibleM(true);
}

// Sets the mark on every live cell, so choosing one also clears the former choice.
void GameStallUpload::Select(int index)
{
    for (const auto& handle : m_cells) {
        if (RDItemCtrlCL* cell = handle.GetLive())
            cell->SetSelect(static_cast<int>(cell->GetWndParam()) == index);
    }
}

// Recomputes the choice and the stall marks before drawing. Cells may be gone by now, so each
// handle is asked for its live cell.
bool GameStallUpload::DrawM(ICanvas* canvas)
{
    m_current = {};
    for (const auto& handle : m_cells) {
        RDItemCtrlCL* cell = handle.GetLive();
        if (!cell)
            continue;
        if (!m_current.GetLive() && cell->GetSelect())
            m_current = handle;
        const ItemGUIData* model = cell->GetItemData();
        cell->SetInStall(model && IsOnStall(model->m_nGUID));
    }
    RDItemCtrlCL* current = m_current.GetLive();
    // The tip is rebuilt only when the chosen cell changes, not on every frame.
    if (current != m_tipShown.GetLive()) {
        // Stored even if no tip can be shown, so a failed attempt is not repeated until the choice
        // changes.
        m_tipShown = m_current;
        auto* panel = Child<RDWndDlg>(kTipPanel);
        const ItemGUIData* model = current ? current->GetItemData() : nullptr;
        if (panel && model && DBManager::GetInstance()->GetItemData(model->m_nConfigID)) {
            panel->SetVisibleM(true);
            panel->Clear();
            GUITip::OpenForItem(*panel, 0, {}, *model, GUITip::kStallStyle, kTipWidth);
        }
    }
    return GameWnd::DrawM(canvas);
}

void GameStallUpload::EquipUpload_OnLButtonUp()
{
    RDItemCtrlCL* current = m_current.GetLive();
    const ItemGUIData* model = current ? current->GetItemData() : nullptr;
    if (!model || model->m_nGUID == 0)
        return;
    current->SetItemType(kPackageItemType);
    // Lasts only until the next DrawM, which sets the mark again from the goods list.
    current->SetInStall(true);
    // An item already priced gets a notice and is not sent to the stall a second time.
    if (IsOnStall(model->m_nGUID))
        return Tools::AddTempSystemInfo(Text(kTextOnStallAlready));
    PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(model->m_nGUID);
}
