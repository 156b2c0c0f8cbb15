/*
 * Keeps a tip's parameters, its list of things to draw and the actions of its buttons. The
 * constructor publishes the parameters, lets the script build the children and then looks up
 * "ClipWnd" and the buttons among them. Each DrawM first checks through UpdateData whether the
 * tip's owner still wants it, then paints the list into the node of "ClipWnd" under tags that
 * ClearDrawList later uses to remove the parts. The buttons mostly pass the tip's cell on to the
 * right-click handlers of the bag, equipment and warehouse windows, and the tip closes after each
 * action.
 */
#include "Classes/Windows/Item/GUITipBase.h"

#include "Classes/App/MouseManagerCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/GUITipPanel.h"
#include "Classes/Windows/Item/HeroEquiment.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/ItemSplitDlg.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Item/RoleEquiment.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

// An entry is drawn under the first tag of its kind plus its index.
constexpr int kFirstLineTag = 1000;
// The index is the entry's place in the whole list, whatever its kind: a text at place 5 gets tag
// 2005. The bases lie 1000 apart, so tags stay distinct for up to 1000 entries; a line at place
// 1000 would take tag 2000, that of a text at place 0.
constexpr int kFirstTextTag = 2000;
constexpr int kFirstImageTag = 3000;
constexpr int kFirstScaledImageTag = 4000;

// Draws one entry of the list; std::visit picks the overload by the entry's kind.
struct EntryPainter {
    ICanvas* canvas;
    Engine::Node* node;
    RDPoint at;
    RDColor color;
    int index;

    void operator()(const GUITipBase::Line& line) const
    {
        canvas->DrawLine(at.x, at.y, at.x + line.width, at.y, color, node, kFirstLineTag + index);
    }

    void operator()(const GUITipBase::Text& text) const
    {
        // Without a font of its own a text takes whatever the canvas has set, so the order of the
        // list matters.
        if (!text.font.empty())
            canvas->SetCurFont(text.font);
        canvas->TextOut(at.x, at.y, text.text, color, node, kFirstTextTag + index);
    }

    void operator()(const GUITipBase::Image& image) const
    {
        // Only the width decides: 32 by 0 is drawn as a 32 by 32 square, while 0 by 32 is drawn at
        // the picture's own size.
        const bool scaled = image.size.width != 0;
        const int tag = (scaled ? kFirstScaledImageTag : kFirstImageTag) + index;
        if (scaled) {
            // Scripts give only one measure, for a square.
            const int height = image.size.height != 0 ? image.size.height : image.size.width;
            GUIAPI::DrawScale(canvas, image.id, at.x, at.y, image.size.width, height, node, tag);
        } else {
            canvas->Draw(at.x, at.y, image.id, color, tag, node);
        }
        // Pictures load in any order, but lie in that of the list.
        SetPartZOrder(node->GetChildByTag(tag), index);
    }
};

}  // namespace

GUITipBase::GUITipBase(std::string name, RDWndBaseCL* parent, int x, int y, const TipSubject& subject,
                       const std::string& script)
    : RDWnd2DBaseCL(std::move(name), parent), m_drawOffset{x, y}
{
    SetPosM(x, y);
    AddParam("GUID", subject.guid);
    AddParam("ITEMID", subject.itemId);
    AddParam("GUIDATA", subject.guiData);
    AddParam("ENTITY", subject.entity ? 1 : 0);
    // The bridge needs the parameters before the script runs, so that the script can read them
    // while it builds the tip.
    GameGUIDataBridge::GetInstance()->SetTipParam(m_params);

    BuildFromScript(*this, script.empty() ? "GUITipBase" : script);
    // The clip window and the buttons are children that the script makes, so they can be looked up
    // only after it has run.
    m_clipWnd = WndHandle<>(FindChildM("ClipWnd"));
    BindButtons();
}

void GUITipBase::BindButtons()
{
    constexpr std::pair<const char*, void (GUITipBase::*)(EventDataD&)> kButtons[] = {
        {"Use", &GUITipBase::OnUse},
        {"Drop", &GUITipBase::OnDrop},
        {"Discard", &GUITipBase::OnDiscard},
        {"Split", &GUITipBase::OnSplit},
        {"UnEquip", &GUITipBase::OnUnEquip},
        {"WarehouseBack", &GUITipBase::WarehouseBack},
        {"AdvWarehouseBack", &GUITipBase::AdvWarehouseBack},
    };
    // Buttons that the style's script leaves out are skipped, so a style chooses its actions by
    // what it builds.
    for (const auto& [name, action] : kButtons) {
        RDWndBaseCL* button = FindChildM(name);
        if (!button)
            continue;
        // The tip closes even when the action did nothing, for example when GetItem no longer
        // finds the item.
        button->SetOnLButtonUp([this, action](EventDataD& event) {
            (this->*action)(event);
            CloseTips();
        });
        // "GUITipBase0" keeps its buttons, while "GUITipBase1" hides them though they are bound.
        if (!GetIDM().ends_with('0'))
            button->SetVisibleM(false);
    }
}

void GUITipBase::SetLayoutFunction(const std::string& name)
{
    m_layoutFunction = name;
    m_staticInfo.clear();
}

void GUITipBase::SetStaticInfo(const std::string& text)
{
    m_staticInfo = text;
    m_layoutFunction.clear();
}

void GUITipBase::AddLine(int x, int y, int width, int /*thickness*/, RDColor color)
{
    // Leaving out what would not show, here and in the two methods below, lets an empty list mean
    // that the tip has no content.
    if (width > 0)
        m_drawList.push_back({{x, y}, color, Line{width}});
}

void GUITipBase::AddImage(uint32_t imageId, int x, int y, RDColor color, bool gray, int width, int height)
{
    if (imageId != 0)
        m_drawList.push_back({{x, y}, color, Image{imageId, gray, {width, height}}});
}

void GUITipBase::AddText(const std::string& text, int x, int y, RDColor color, const std::string& font)
{
    if (!text.empty())
        m_drawList.push_back({{x, y}, color, Text{text, font}});
}

void GUITipBase::ClearDrawList()
{
    m_drawList.clear();
    const RDWndBaseCL* clip = m_clipWnd.Get();
    if (!clip)
        return;
    // A drawn text keeps its font and a line its length, so the next list cannot reuse them.
    for (const auto& part : std::vector(clip->GetNode()->GetChildren())) {
        // The loop runs over a copy because removal changes the node's own list of children.
        // Children with tags below the first line tag do not come from the draw list and stay.
        if (part->GetTag() >= kFirstLineTag)
            part->RemoveFromParent();
    }
}

void GUITipBase::SetSizeM(int width, int height)
{
    // Compared before the base class stores the new size. A SizeChange handler that sets the same
    // size again raises no further event.
    const bool changes = GetSizeM() != RDSize{width, height};
    RDWnd2DBaseCL::SetSizeM(width, height);
    if (changes)
        RaiseEventM(WndEvent::SizeChange);
}

bool GUITipBase::DrawM(ICanvas* canvas)
{
    // Every draw repeats the check on the owner, so a tip whose element has gone closes without
    // any call from that element.
    UpdateData();
    DrawBackgnd(canvas);
    // The canvas is shared, so its text glow setting is put back after the tip's own content is
    // drawn.
    const bool glowed = canvas->GetUseTextGrow();
    canvas->SetUseTextGrow(m_textGrow);
    DrawForegnd(canvas);
    canvas->SetUseTextGrow(glowed);
    return true;
}

void GUITipBase::DrawForegnd(ICanvas* canvas)
{
    const RDWndBaseCL* clip = m_clipWnd.Get();
    if (!clip)
        return;
    const FontKeeper font(canvas);
    int index = 0;
    for (const DrawEntry& entry : m_drawList)
        std::visit(EntryPainter{canvas, clip->GetNode(), m_drawOffset + entry.at, entry.color, index++}, entry.what);
}

void GUITipBase::SetItemCtrl(const RDWnd2DItemCtrl* cell)
{
    m_itemCtrl = WndHandle<RDWnd2DItemCtrl>(cell);
}

// A tip without a cell, or with an empty one, counts as not the hero's.
bool GUITipBase::IsHeroItem() const
{
    const RDWnd2DItemCtrl* cell = m_itemCtrl.Get();
    const ItemGUIData* item = cell ? cell->GetItemData() : nullptr;
    return item && item->m_nKind == kItemDataHeroItem;
}

void GUITipBase::OnUse(EventDataD& event)
{
    // The event names the tip as its sender, whereas the unequip and warehouse actions below send
    // the cell.
    EventDataD fromTip(this, event.m_lParam, event.m_nX, event.m_nY);
    // Both bags may be open: the tip's item says whose cell it stands for.
    auto* heroPackage = GetWnd<HeroPackage>();
    if (heroPackage && IsHeroItem())
        heroPackage->PackItem_OnRButtonUp(fromTip);
    else if (auto* package = GetWnd<Package>())
        package->PackItem_OnRButtonUp(fromTip);
    else if (heroPackage)
        heroPackage->PackItem_OnRButtonUp(fromTip);
}

void GUITipBase::OnDrop(EventDataD&)
{
    const auto* package = GetWnd<Package>();
    if (!package)
        return;
    // The window parameter counts within one page, so the earlier pages are added: with pages of
    // 40, cell 5 on page 2 is record 5 + 2 * 40 = 85.
    const int shownIndex = static_cast<int>(GetWndParam()) + package->GetCurPage() * kPackagePageSize;
    MouseManagerCL::GetInstance()->SetMouseGUIItem(package->FindRecord(shownIndex));
}

// Gives the cell's item only while it is unlocked and still the one that the tip was opened for;
// callers must expect null. The GUID is compared as text because parameters are strings, and a
// missing parameter reads as empty, which matches no number.
const ItemGUIData* GUITipBase::GetItem()
{
    const RDWnd2DItemCtrl* cell = m_itemCtrl.Get();
    const ItemGUIData* item = cell ? cell->GetItemData() : nullptr;
    // The cell may have been refilled, or its item taken by another window, since the tip opened.
    return item && !item->m_bLocked && std::to_string(item->m_nGUID) == GetParam("GUID") ? item : nullptr;
}

void GUITipBase::OnDiscard(EventDataD& event)
{
    const ItemGUIData* item = GetItem();
    if (!item)
        return;
    // The request carries the GUID by value, because the tip closes right after this handler and
    // the answer to a question must not depend on the tip or on the item pointer.
    const auto discard = [guid = item->m_nGUID] { GameItemData::GetInstance()->OnReqItem(guid); };
    if (const std::string question = event.m_pWnd->GetWndProperty("Question"); !question.empty())
        MessageBoxCL::Ask(question, discard);
    else
        discard();
}

void GUITipBase::OnSplit(EventDataD&)
{
    if (const ItemGUIData* item = GetItem())
        ItemSplitDlg::OpenFor(*item);
}

// Tries the role's equipment first, unless the item is the hero's, then the hero's equipment, and
// last the general library call. Without a live cell nothing happens.
void GUITipBase::OnUnEquip(EventDataD&)
{
    RDWnd2DItemCtrl* cell = m_itemCtrl.Get();
    const RoleGUI* panel = GetWnd<RoleGUI>();
    RoleEquiment* equipment = panel && !IsHeroItem() ? panel->GetRoleEquiment() : nullptr;
    if (equipment && cell) {
        EventDataD event(cell);
        equipment->Equiment_OnRButtonUp(event);
        return;
    }
    const HeroGUI* heroPanel = GetWnd<HeroGUI>();
    if (HeroEquiment* heroEquipment = heroPanel ? heroPanel->GetHeroEquiment() : nullptr; heroEquipment && cell) {
        EventDataD event(cell);
        heroEquipment->Equiment_OnRButtonUp(event);
        return;
    }
    if (cell)
        GameWndLibAPI::RoleEquimentOnRBtnUp(cell);
}

void GUITipBase::WarehouseBack(EventDataD&)
{
    // The cell of the tip stands for the warehouse cell that it shows.
    auto* wareHouse = GetWnd<WareHouse>();
    if (RDWnd2DItemCtrl* cell = m_itemCtrl.Get(); wareHouse && cell) {
        EventDataD event(cell);
        wareHouse->Item_OnRButtonUp(event);
    }
}

void GUITipBase::AdvWarehouseBack(EventDataD&)
{
    auto* wareHouse = GetWnd<AdvWareHouse>();
    if (RDWnd2DItemCtrl* cell = m_itemCtrl.Get(); wareHouse && cell) {
        EventDataD event(cell);
        wareHouse->Item_OnRButtonUp(event);
    }
}

// Tips without an owner, such as those from GUITip::OpenForItem, are left alone here.
void GUITipBase::UpdateData()
{
    if (m_owner.Id() == 0 || !IsLiveM())
        return;
    RDWnd2DBaseCL* owner = m_owner.GetLive();
    bool shown = owner != nullptr;
    // Each ancestor counts too: hiding a window closes the tips of the elements inside it, even
    // though those elements remain visible themselves.
    for (const RDWndBaseCL* window = owner; shown && window; window = window->GetParentM())
        shown = window->IsLiveM() && window->GetVisibleM();
    // The pointer leaving the element empties its list, when the element asks for that.
    if (!shown || std::ranges::find(owner->GetTipData(), WndHandle<GUITipBase>(this)) == owner->GetTipData().end())
        CloseTips();
}

void GUITipBase::CloseTips()
{
    // A tip in a panel closes the whole panel, and with it the tips beside it; one placed directly
    // in another window closes alone.
    if (auto* panel = dynamic_cast<GUITipPanel*>(GetParentM()))
        panel->CloseM();
    else
        CloseM();
}
