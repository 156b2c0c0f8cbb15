/*
 * Builds a tree of menus, lays it out, opens and closes its branches and reports the chosen item.
 * Adding or deleting items ends in Tidy, which places the buttons and then does the same for each
 * visible item's sub-menu. Which branches are open is kept only as the mouse-on marks of the
 * buttons: OpenSubMenuOf sets them, and FlushMenu then hides the whole tree and shows what the
 * marks call for, so the marks must be right first. A click on an item without a sub-menu goes to
 * the root, which raises the event and has the manager close the menu.
 */
#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Controls/RDWnd2DPupupMenuBtnCL.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr size_t kMaxTextBytes = 254;
constexpr int kTextMargin = 5;
constexpr int kIconRoom = 20;
/// On both sides, since the texts are centred.
constexpr int kSubMenuMarkRoom = 2 * 20;

constexpr int kTagTop = 1006;
constexpr int kTagBottom = 1007;

// Deletes the windows but leaves the item in its list; the caller takes it out.
void DeleteWindows(const RDWnd2DPopupMenuCL::ItemD& item)
{
    RDWndBaseCL::SafeDelete(item.button.Get());
    RDWndBaseCL::SafeDelete(item.subMenu.Get());
}

}  // namespace

RDWnd2DPopupMenuCL::RDWnd2DPopupMenuCL(std::string name, RDWndBaseCL* parent) : RDWnd2DBaseCL(std::move(name), parent)
{
    SetVisibleM(false);
}

std::vector<RDWnd2DPopupMenuCL*> RDWnd2DPopupMenuCL::GetSubMenus() const
{
    // The list is a copy of pointers, without the items that have no sub-menu.
    std::vector<RDWnd2DPopupMenuCL*> menus;
    for (const ItemD& item : m_vItems) {
        if (RDWnd2DPopupMenuCL* menu = item.subMenu.Get())
            menus.push_back(menu);
    }
    return menus;
}

RDWnd2DPopupMenuCL* RDWnd2DPopupMenuCL::GetRootMenu()
{
    return m_pParentMenu ? m_pParentMenu->GetRootMenu() : this;
}

// An item's whole sub-menu is searched before the next item, so the first match in that order wins
// if an id occurs twice. The menu is returned along with the item because AddItem has to make a
// new sub-menu in the one that owns it. The item points into m_vItems and does not survive a
// change of that list.
RDWnd2DPopupMenuCL::FoundItem RDWnd2DPopupMenuCL::FindItem(int id)
{
    for (ItemD& item : m_vItems) {
        if (item.id == id)
            return {this, &item};
        RDWnd2DPopupMenuCL* menu = item.subMenu.Get();
        if (const FoundItem found = menu ? menu->FindItem(id) : FoundItem(); found.item)
            return found;
    }
    return {};
}

RDWnd2DPopupMenuCL::ItemD* RDWnd2DPopupMenuCL::GetItem(int id)
{
    return FindItem(id).item;
}

void RDWnd2DPopupMenuCL::AddItem(int id, const std::string& text, uint32_t icon, int parentId, uint32_t itemImage)
{
    const FoundItem parent = FindItem(parentId);
    // An unknown parentId puts the item into this menu. The found item is used up here, before
    // AddButton can change any list.
    RDWnd2DPopupMenuCL* menu = parent.item ? parent.menu->MakeSubMenu(*parent.item) : this;
    menu->AddButton(id, text, icon, itemImage);
    Tidy();
}

RDWnd2DPopupMenuCL* RDWnd2DPopupMenuCL::MakeSubMenu(ItemD& item)
{
    if (RDWnd2DPopupMenuCL* menu = item.subMenu.Get())
        return menu;
    auto* menu = new RDWnd2DPopupMenuCL(Format("menu_%d", item.id), this);
    menu->m_pParentMenu = this;
    // Only the row height is taken over; the three images of a new sub-menu start at 0.
    menu->m_nRowHeight = m_nRowHeight;
    menu->AttachNode();
    item.subMenu = WndHandle<RDWnd2DPopupMenuCL>(menu);
    MoveTempChildLstToChildLst();
    return menu;
}

void RDWnd2DPopupMenuCL::AddButton(int id, const std::string& text, uint32_t icon, uint32_t itemImage)
{
    auto* button = new RDWnd2DPupupMenuBtnCL(Format("btn_%d", id), this, icon, 0, 0, kUnsetSize, kUnsetSize, 0);
    button->AttachNode();
    button->SetMenuID(id);
    button->SetOnLButtonDown([this](EventDataD& event) { OnClick(event); });
    // The text is cut after its conversion, so the limit counts GBK bytes: 254 of them hold 127
    // two-byte characters.
    button->SetTextM(std::string(GbkPrefix(StringHelper::convertUTF8ToGBK(text, true), kMaxTextBytes)));
    button->SetItemImg(itemImage);
    button->SetItemMid(m_nMidImage);
    // The new button has closed that of an earlier item with its id.
    std::erase_if(m_vItems, [id](const ItemD& item) { return item.id == id && !item.subMenu; });
    m_vItems.push_back({.id = id, .icon = icon, .button = WndHandle<RDWnd2DPupupMenuBtnCL>(button)});
    MoveTempChildLstToChildLst();
}

void RDWnd2DPopupMenuCL::DelItem(int id)
{
    // The windows go first, as erasing the items drops the handles that lead to them. The erasing
    // in turn comes before GetSubMenus, so that a sub-menu just deleted is not searched.
    for (const ItemD& item : m_vItems) {
        if (item.id == id)
            DeleteWindows(item);
    }
    std::erase_if(m_vItems, [id](const ItemD& item) { return item.id == id; });
    for (RDWnd2DPopupMenuCL* menu : GetSubMenus())
        menu->DelItem(id);
    Tidy();
}

void RDWnd2DPopupMenuCL::DestroyMenu()
{
    // The list is emptied before the first window is deleted, so whatever runs meanwhile finds a
    // menu without items.
    std::ranges::for_each(std::exchange(m_vItems, {}), DeleteWindows);
}

void RDWnd2DPopupMenuCL::SetItemVisiable(int id, bool visible)
{
    if (const ItemD* item = GetItem(id); item && item->button)
        item->button.Get()->SetItemVisiable(visible);
}

void RDWnd2DPopupMenuCL::ShowPopupMenu(bool track)
{
    RDUIManagerCL* manager = RDGetUIManager();
    // Only the registered menu is ever drawn or closed again, so another one would stay on the screen.
    if (manager->GetPopupMenu() != this)
        manager->ClosePopupMenu();
    // Null matches no button, so this clears the marks left from the last time, and FlushMenu then
    // leaves the sub-menus hidden. Tidy follows so that the size is up to date when the manager
    // gets the menu.
    OpenSubMenuOf(nullptr);
    FlushMenu();
    Tidy();
    manager->SetPopupMenu(this, track);
    SetVisibleM(true);
}

/// Marks that item, and none other here or below.
void RDWnd2DPopupMenuCL::OpenSubMenuOf(const RDWndBaseCL* button)
{
    for (const ItemD& item : m_vItems) {
        if (RDWnd2DPupupMenuBtnCL* own = item.button.Get())
            own->SetMouseOn(own == button);
    }
    // A branch that closes also forgets what was open within it, and so opens afresh next time.
    for (RDWnd2DPopupMenuCL* menu : GetSubMenus())
        menu->OpenSubMenuOf(nullptr);
}

void RDWnd2DPopupMenuCL::FlushMenu()
{
    RDWnd2DPopupMenuCL* root = GetRootMenu();
    root->HideAllMenu();
    root->ShowAllMenu();
    // ShowAllMenu passes over a menu without marks, and the root has none while no sub-menu is
    // open, so it is shown here in any case.
    root->SetVisibleM(true);
}

void RDWnd2DPopupMenuCL::HideAllMenu()
{
    SetVisibleM(false);
    for (RDWnd2DPopupMenuCL* menu : GetSubMenus())
        menu->HideAllMenu();
}

void RDWnd2DPopupMenuCL::ShowAllMenu()
{
    if (IsMouseOn())
        SetVisibleM(true);
    for (RDWnd2DPopupMenuCL* menu : GetSubMenus())
        menu->ShowAllMenu();
}

// More than a question: it also shows the sub-menu of the marked item it finds. Suppose the root's
// item A is marked and nothing in its sub-menu is. ShowAllMenu on the root gets true, with the
// sub-menu already shown on the way, and shows the root. For the sub-menu itself the answer is
// false, but ShowAllMenu hides nothing, so it stays open.
bool RDWnd2DPopupMenuCL::IsMouseOn()
{
    for (const ItemD& item : m_vItems) {
        RDWnd2DPopupMenuCL* menu = item.subMenu.Get();
        if (item.button && item.button.Get()->IsMouseOn()) {
            if (menu)
                menu->SetVisibleM(true);
            return true;
        }
        if (menu && menu->IsMouseOn())
            return true;
    }
    return false;
}

void RDWnd2DPopupMenuCL::OnClick(const EventDataD& event)
{
    // The button identifies the item, since ids may repeat.
    const auto item = std::ranges::find_if(m_vItems, [&](const ItemD& i) { return i.button.Get() == event.m_pWnd; });
    if (item == m_vItems.end())
        return;
    if (!item->subMenu) {
        SentClickToParent(item->id);
        return;
    }
    OpenSubMenuOf(event.m_pWnd);
    FlushMenu();
}

void RDWnd2DPopupMenuCL::SentClickToParent(int id)
{
    RDWnd2DPopupMenuCL* root = GetRootMenu();
    // The id is looked up again from the root, and the first match decides: if it is gone or has a
    // sub-menu, nothing is raised and the menu stays open.
    if (const ItemD* item = root->GetItem(id); !item || item->subMenu)
        return;
    root->RaiseEventM(WndEvent::MenuItemClick, EventDataD(root, id));
    RDGetUIManager()->ClosePopupMenu();
}

// One icon is enough to indent the texts of all items, so that they stay in line.
bool RDWnd2DPopupMenuCL::HasIcons() const
{
    return std::ranges::any_of(m_vItems, [](const ItemD& item) { return item.icon != 0; });
}

/// The size of a row in a menu without a top image.
RDSize RDWnd2DPopupMenuCL::MeasureTextRow() const
{
    ICanvas* canvas = GetScreenCanvas();
    int widest = 0;
    for (const ItemD& item : m_vItems) {
        if (canvas && item.button)
            widest = std::max(widest, canvas->GetGBKStrWidth(item.button.Get()->GetTextM()));
    }
    // A widest text of 60 gives 70 with its margins, 90 if there are icons and 130 if there are
    // sub-menus too. Hidden items count as well.
    RDSize row{widest + 2 * kTextMargin, m_nRowHeight};
    row.width += (HasIcons() ? kIconRoom : 0) + (GetSubMenus().empty() ? 0 : kSubMenuMarkRoom);

    // The first item's image speaks for all rows, and can only enlarge them: a row of 130 by 20
    // with an image of 100 by 28 becomes 130 by 28.
    const RDWnd2DPupupMenuBtnCL* first = m_vItems.empty() ? nullptr : m_vItems.front().button.Get();
    if (const auto image = GUIAPI::GetImageSize(canvas, first ? first->GetItemImg() : 0))
        row = {std::max(row.width, image->width), std::max(row.height, image->height)};
    return row;
}

void RDWnd2DPopupMenuCL::Tidy()
{
    ICanvas* canvas = GetScreenCanvas();
    const auto top = GUIAPI::GetImageSize(canvas, m_nTopImage);
    RDSize row = top ? RDSize{top->width, 0} : MeasureTextRow();
    // Kept apart from the row, which takes the size of each button's middle image in the loop
    // below.
    const int width = row.width;
    // Only the root makes room for its top image. A sub-menu draws it above its own corner, so
    // that its first row stays level with the item that opens it.
    int y = top && !m_pParentMenu ? top->height : 0;

    // The loop runs over a copy, so a change of m_vItems during the calls below cannot upset it.
    for (const ItemD& item : std::vector(m_vItems)) {
        RDWnd2DPupupMenuBtnCL* button = item.button.GetLive();
        if (!button)
            continue;
        button->SetVisibleM(button->GetItemVisiableFlag());
        // A hidden item does not advance y, so the next one takes its place: of three rows of 20
        // with the second hidden, the third lands at 20 and the menu is 40 high.
        if (!button->GetItemVisiableFlag())
            continue;
        if (!top)
            button->SetOffsetX(kTextMargin + (HasIcons() ? kIconRoom : 0));
        else if (const auto middle = GUIAPI::GetImageSize(canvas, button->GetItemMid()))
            row = *middle;
        button->SetPosM(0, y);
        button->SetSizeM(row.width, row.height);

        RDWnd2DPopupMenuCL* menu = item.subMenu.Get();
        button->SetHaveChild(menu != nullptr);
        if (menu) {
            menu->SetPosM(row.width, y);
            menu->Tidy();
        }
        y += row.height;
    }
    SetSizeM(width, y);
}

void RDWnd2DPopupMenuCL::RenderMenu(ICanvas* canvas)
{
    // The menu's own RenderM is empty, so the base version is called by name; a menu is drawn only
    // through this method.
    RDWnd2DBaseCL::RenderM(canvas);
    // Without a parent the position is on the screen, but the node hangs under that of some window.
    const Engine::Node* holder = GetNode()->GetParent();
    if (const RDWnd2DBaseCL* desktop = RDGetWndDeskTop(); !m_pParent && holder && desktop)
        GetNode()->SetPosition(holder->FromWorld(desktop->GetNode()->ToWorld({m_nPosX, -m_nPosY})));
}

void RDWnd2DPopupMenuCL::DrawPostM(ICanvas* canvas)
{
    if (const auto top = LoadedTexture(canvas, m_nTopImage)) {
        top->Draw(0, m_pParentMenu ? -top->GetHeight() : 0, kTagTop, GetNode());
        // Tidy ends the height at the last row, so the bottom image hangs just below the menu's
        // own area.
        canvas->Draw(0, m_nHeight, m_nBottomImage, kTagBottom, GetNode());
    }
    for (RDWnd2DPopupMenuCL* menu : GetSubMenus())
        menu->RenderMenu(canvas);
    RDWnd2DBaseCL::DrawPostM(canvas);
}

int RDWnd2DPopupMenuCL::OnVisibleM(bool visible)
{
    // No frame would do it: a menu is rendered only while it is open.
    if (!visible)
        GetNode()->SetVisible(false);
    return 0;
}

int RDWnd2DPopupMenuCL::PostMessageToChildM(const WndMsg& msg)
{
    // Tidy makes buttons visible even in a closed menu, so this test is what keeps messages from
    // them.
    return m_bVisible ? RDWnd2DBaseCL::PostMessageToChildM(msg) : kMsgPassed;
}
