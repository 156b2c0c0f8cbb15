// The popup menu that a window offers on its rows: made by the window, shown over the windows as the player menu
// is, and closed with its holder, so that the desktop never keeps the menu of a window that has gone. It owns one
// menu at a time: making another closes the first.
//
//     m_menu.Create("RankWndMenu");              // in the constructor
//     if (RankWndMenu* menu = m_menu.Get())      // on a row
//         menu->ShowPopupMenu(true);
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"
#include "QVGUI/Core/WndHandle.h"

#include <string>

class RowMenuBase {
public:
    /// Over the main interface's panels, where the player menu stands.
    static constexpr int kZOrder = 900;

    RowMenuBase() = default;
    RowMenuBase(const RowMenuBase&) = delete;
    RowMenuBase& operator=(const RowMenuBase&) = delete;
    ~RowMenuBase() { Close(); }

    /// Takes the menu off the desktop when it is open there, and closes it.
    void Close();

protected:
    void Adopt(DesktopMenu* menu);
    DesktopMenu* GetLive() const { return m_menu.GetLive(); }

private:
    WndHandle<DesktopMenu> m_menu;
};

template <class Menu>
class RowMenu : public RowMenuBase {
public:
    /// Names the menu by the prefix and a count of the menus of its kind, which keeps the names apart; closes the
    /// menu made before.
    Menu* Create(const std::string& prefix)
    {
        static int s_made = 0;
        auto* menu = new Menu(prefix + std::to_string(++s_made));
        Adopt(menu);
        return menu;
    }

    /// Null once it is closed.
    Menu* Get() const { return static_cast<Menu*>(GetLive()); }
};
