-- The mall: category tabs on top, eight goods a page on the left, the featured goods and the details on the right.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Mall", w = 1180, h = 680 }
wnd:Tabs { tabs = { { "Tab0", "Popular" }, { "Tab1", "Potions" }, { "Tab2", "Gear" }, { "Tab3", "Fashion" }, { "Tab4", "Mounts" },
    { "Tab5", "Gifts" }, { "Tab6", "Offers" } }, x = 28, y = 66 }

wnd:Frame { x = 28, y = 112, w = 744, h = 470 }
local CELL_W, CELL_H, GAP = 360, 106, 8
for cell = 0, 7 do
    local x = 36 + cell % 2 * (CELL_W + GAP)
    local y = 120 + math.floor(cell / 2) * (CELL_H + GAP)
    wnd:Image { "Image" .. cell, image = Shop.Cell, x = x, y = y, w = CELL_W, h = CELL_H, touch = true, param = cell }
    wnd:Slot { "Item" .. cell, x = x + 12, y = y + 16 }
    wnd:Label { "Name" .. cell, x = x + 96, y = y + 10, w = 250, color = Color.heading }
    wnd:RichText { "Price" .. cell, x = x + 96, y = y + 44, w = 250, h = 26 }
    wnd:RichText { "NowPrice" .. cell, x = x + 96, y = y + 72, w = 250, h = 26 }
end
wnd:Button { "Left", image = Skin.Left, x = 28, y = 596 }
wnd:Label { "PageEdit", x = 80, y = 600, w = 100, h = 36, align = "center" }
wnd:Button { "Right", image = Skin.Right, x = 188, y = 596 }
wnd:Money { "YuanBao", icon = Skin.Ingot, x = 256, y = 600, w = 160 }
wnd:Money { "BindYuanBao", icon = Skin.BoundIngot, x = 430, y = 600, w = 160 }
wnd:Label { text = "Points", x = 604, y = 600, w = 70, h = 36 }
wnd:Label { "JiFen", x = 676, y = 600, w = 96, h = 36 }

wnd:Frame { x = 792, right = 28, y = 112, h = 300 }
wnd:Heading { text = "Featured", x = 808, y = 118, w = 200 }
for index = 0, 2 do
    local y = 156 + index * 84
    wnd:Image { "SortImage" .. index, image = Shop.Cell, x = 800, y = y, w = 344, h = 80, touch = true }
    wnd:Slot { "SortItem" .. index, x = 808, y = y + 4 }
    wnd:Label { "SortName" .. index, x = 888, y = y + 2, w = 250, color = Color.heading }
    wnd:RichText { "SortPrice" .. index, x = 888, y = y + 28, w = 250, h = 24 }
    wnd:RichText { "SortNowPrice" .. index, x = 888, y = y + 52, w = 250, h = 24 }
end
wnd:Frame { x = 792, right = 28, y = 424, h = 158 }
wnd:RichText { "DetailText", x = 804, y = 436, right = 40, h = 134 }
wnd:Money { "Gold", x = 792, y = 600, w = 180 }
wnd:Button { "Buy", text = "Buy", right = 28, bottom = 28 }

GameEvent.On("MallListUpdated", "GameMall", function()
    UI:Lua_GameMallRedraw()
end)
