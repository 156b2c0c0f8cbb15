/*
 * Makes popup menus for scripts and deletes them once their owner is gone, or at the end with the
 * singleton. Owner and menu are remembered as handles, so either may disappear first.
 */
#include "Classes/LuaCom/ScriptMenus.h"

#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"

ScriptMenus::~ScriptMenus()
{
    // The list is emptied before the first deletion, so it holds no entry for a menu that is being
    // deleted.
    for (const Entry& entry : std::exchange(m_entries, {}))
        RDWndBaseCL::SafeDelete(entry.menu.Get());
}

RDWnd2DPopupMenuCL* ScriptMenus::Create(RDWnd2DBaseCL& owner, const std::string& name)
{
    DeleteOrphans();
    auto* menu = new RDWnd2DPopupMenuCL(name, nullptr);
    // The menu was made without a parent window, so its node is hung below the owner's by hand.
    owner.GetNode()->AddChild(Engine::RefPtr<Engine::Node>(menu->GetNode()), 1);
    owner.SetUserData(menu->GetGUIID(), kMenuSlot);
    m_entries.push_back({WndHandle<>(&owner), WndHandle<>(menu)});
    return menu;
}

RDWnd2DPopupMenuCL* ScriptMenus::MenuOf(const RDWnd2DBaseCL& owner)
{
    return WndHandle<RDWnd2DPopupMenuCL>::FromId(owner.GetUserData(kMenuSlot)).Get();
}

void ScriptMenus::DeleteOrphans()
{
    // Walks a copy, so the loop does not depend on m_entries staying unchanged during the
    // deletions.
    for (const Entry& entry : std::vector(m_entries)) {
        if (!entry.owner)
            RDWndBaseCL::SafeDelete(entry.menu.Get());
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.menu; });
}
