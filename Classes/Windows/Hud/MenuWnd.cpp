#include "Classes/Windows/Hud/MenuWnd.h"

#include "Classes/Windows/Common/WndBuilding.h"

MenuWnd::MenuWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // The size stays the script's: one that spanned the button and its panel would take the touches around them.
    BuildFromScript(*this, "MenuWnd");
}
