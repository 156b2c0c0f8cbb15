-- The mall's button on the main bar and its options, and the names of the mall's and the market's currencies.

Import("Hud")

LuaGlobal.GameMallItemPageCount = 8
LuaGlobal.GameMallTabCount = 7
LuaGlobal.ShowMessageWhenBuyItemInGameMall = true

Hud.AddMenuButton { "GameMallBtn", text = "Mall", icon = HudIcon.shop, order = 50, onTap = function()
    UI:Lua_OpenGameFormDlg("商城", -1, -1)
end }

-- The currency of a mall price, by its value type plus one.
local CURRENCIES = { "ingots", "bound ingots", "points", "gold", "bound gold" }
function GetAttrRefName(index)
    return CURRENCIES[index] or ""
end

-- The currencies of the market's orders, by value type.
valuetype = { [0] = "gold", [1] = "ingots" }
LuaGlobal.DelegateChargeInfo = "The market keeps a hundredth of the worth, at least 1 gold, when the order is posted."
