/*
 * Switches the character panel between pages that are all created at once and afterwards only
 * shown or hidden. A switch runs through ShowPage, which marks the button, hides all pages, shows
 * the chosen one and, for the equipment, may open it as an item window. The page number ties
 * everything together: it indexes the name table, the page handles and the buttons. Pages are
 * reached through handles, and a page that is no longer live is skipped.
 */
#include "Classes/Windows/Item/RoleGUI.h"

#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/PlayerTitle.h"
#include "Classes/Windows/Item/RoleEquiment.h"
#include "Classes/Windows/Item/RoleNumberPages.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Classes/Windows/Item/RoleSkillSet.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

/// The page buttons and the pages' names, by page.
constexpr std::array<std::pair<const char*, const char*>, RoleGUI::kPageCount> kPageNames = {{
    {"RoleEquimentPage", "RoleEquiment"},
    {"RolePropertyPage", "RolePropertyGUI"},
    {"RoleStatusPage", "RoleStatus"},
    {"RoleSkillPage", "RoleSkill"},
    {"RoleTitlePage", "PlayerTitle"},
    {"RoleOtherPage", "RoleOther"},
    {"RoleSkillSetPage", "RoleSkillSet"},
}};

bool IsPage(int index)
{
    return index >= 0 && index < RoleGUI::kPageCount;
}

}  // namespace

// The page number picks both the name and the handle's place, so the name table must keep the
// order of the enum, while the order of the AddPage calls is free.
template <class Window>
void RoleGUI::AddPage(Page page)
{
    RDWnd2DBaseCL* window = new Window(kPageNames[page].second, this);
    window->AttachNode();
    window->GetNode()->SetZOrder(1);
    // A page lies over the whole panel, page buttons included: only its controls take touches.
    window->SetSizeM(0, 0);
    window->SetVisibleM(page == kEquipment);
    m_pages[page] = WndHandle<RDWnd2DBaseCL>(window);
}

RoleGUI::RoleGUI(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("RoleGUI");
    AddFlagsM(kWndTopOnActivate);
    AddPage<RoleEquiment>(kEquipment);
    AddPage<RoleStatusGUI>(kStatus);
    AddPage<RolePropertyGUI>(kProperty);
    AddPage<PlayerTitle>(kTitle);
    AddPage<RoleOther>(kOther);
    AddPage<RoleSkill>(kSkill);
    AddPage<RoleSkillSet>(kSkillSet);
    // The page number is captured by value, since the loop variable is gone when a tap arrives.
    for (int page = 0; page < kPageCount; ++page)
        OnTap(kPageNames[page].first, [this, page] { ShowPage(page, true); });
    CloseOnTap("Close");
    // The equipment is shown directly and not through ShowEquipment, so building the panel does
    // not open the item window.
    OnActivePage(kEquipment);
    HideAllChildDlg();
    if (RDWnd2DBaseCL* equipment = m_pages[kEquipment].GetLive())
        equipment->SetVisibleM(true);
}

void RoleGUI::CloseM()
{
    // Guards against a repeated close: the pages are closed and the Lua event is sent on the first
    // call, while the base class is called each time.
    if (IsLiveM() && !IsClosing()) {
        for (const WndHandle<RDWnd2DBaseCL>& page : m_pages) {
            if (RDWnd2DBaseCL* window = page.GetLive())
                window->CloseM();
        }
        GUIFormManager::GetInstance()->CloseItemWindow(kItemWndRoleEquiment);
        OnGameLuaEvent(LuaEvent::RoleGUIClosed);
    }
    GameWnd::CloseM();
}

void RoleGUI::SelectPage(int index)
{
    if (IsPage(index))
        ShowPage(index, index != kEquipment);
}

void RoleGUI::ShowEquipment()
{
    ShowPage(kEquipment, true);
}

void RoleGUI::ShowRoleSkill()
{
    ShowPage(kSkill, true);
}

// Expects a valid index, as the array access is not checked. The item window must be opened after
// HideAllChildDlg, which closes it.
void RoleGUI::ShowPage(int index, bool takesItems)
{
    OnActivePage(index);
    HideAllChildDlg();
    if (RDWnd2DBaseCL* page = m_pages[index].GetLive())
        page->SetVisibleM(true);
    if (index == kEquipment && takesItems)
        GUIFormManager::GetInstance()->OpenItemWindow(kItemWndRoleEquiment);
}

// Changes the remembered page and the look of the buttons, not which page is visible. It checks
// the index itself because it can be called from outside.
void RoleGUI::OnActivePage(int index)
{
    if (!IsPage(index))
        return;
    m_activePage = index;
    for (int page = 0; page < kPageCount; ++page) {
        if (auto* button = FindChild<RDWnd2DButtonCL>(kPageNames[page].first))
            button->SetIsActivePageBtn(page == index);
    }
}

void RoleGUI::HideAllChildDlg()
{
    for (const WndHandle<RDWnd2DBaseCL>& page : m_pages) {
        if (RDWnd2DBaseCL* window = page.GetLive())
            window->SetVisibleM(false);
    }
    // A hidden equipment page must not go on taking items from the package.
    GUIFormManager::GetInstance()->CloseItemWindow(kItemWndRoleEquiment);
}

RoleEquiment* RoleGUI::GetRoleEquiment() const
{
    // The cast is valid because AddPage put exactly this type at this index; a page that is gone
    // gives null, so callers must test.
    return static_cast<RoleEquiment*>(m_pages[kEquipment].GetLive());
}

RoleSkill* RoleGUI::GetRoleSkill() const
{
    return static_cast<RoleSkill*>(m_pages[kSkill].GetLive());
}

PlayerTitle* RoleGUI::GetPlayerTitle() const
{
    return static_cast<PlayerTitle*>(m_pages[kTitle].GetLive());
}

void RoleGUI::UpdateDataTOGUI()
{
    if (RoleEquiment* equipment = GetRoleEquiment())
        equipment->UpdateDataTOGUI();
}
