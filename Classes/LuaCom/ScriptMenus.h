// Owns the popup menus that scripts make. Such a menu has no parent window, only an owner that keeps its handle.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/WndHandle.h"

class RDWnd2DPopupMenuCL;

class ScriptMenus : public T_Singleton<ScriptMenus> {
public:
    /// The owner's user integer that holds the handle of its latest menu.
    static constexpr int kMenuSlot = 9;

    /// Also frees the menus whose owners are gone.
    RDWnd2DPopupMenuCL* Create(RDWnd2DBaseCL& owner, const std::string& name);
    static RDWnd2DPopupMenuCL* MenuOf(const RDWnd2DBaseCL& owner);

private:
    friend T_Singleton<ScriptMenus>;

    struct Entry {
        WndHandle<> owner;
        WndHandle<> menu;
    };

    ScriptMenus() = default;
    ~ScriptMenus() override;

    void DeleteOrphans();

    std::vector<Entry> m_entries;
};
