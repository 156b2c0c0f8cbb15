#include "Classes/Windows/Hud/MenuWnd.h"

MenuWnd::MenuWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("MenuWnd");
}
