-- The shop of a non-player character: the goods on the left, two to a row, and the chosen one on the right.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Shop", w = 1120, h = 668, nativeClose = true }
wnd:Image { "TitleImage", x = 40, y = 12, w = 48, h = 48 }
wnd:Tabs { tabs = { { "ShopPage", "Goods" }, { "TaobaoPage", "Second hand" } }, x = 28, y = 66 }

-- The goods
wnd:Frame { x = 28, y = 110, w = 648, h = 470 }
local list = wnd:Scroll { "ItemList", x = 36, y = 118, w = 632, h = 454 }
local CELL_W, CELL_H, GAP = 306, 96, 8
for cell = 0, 39 do
    local x = cell % 2 * (CELL_W + GAP) + 4
    local y = math.floor(cell / 2) * (CELL_H + GAP) + 4
    list:Image { "Image" .. cell, image = Shop.Cell, x = x, y = y, w = CELL_W, h = CELL_H }
    list:Slot { "Item" .. cell, x = x + 12, y = y + 12 }
    list:Label { "Name" .. cell, x = x + 96, y = y + 12, w = 200, color = Color.heading }
    list:Image { "lineImg" .. cell, image = Skin.Line, x = x + 96, y = y + 46, w = 196, h = 2 }
    list:Label { "Level" .. cell, x = x + 96, y = y + 56, w = 70, color = Color.muted }
    list:Image { "JBPrice" .. cell, image = Skin.Gold, x = x + 172, y = y + 56 }
    list:Label { "Price" .. cell, x = x + 204, y = y + 56, w = 96, color = Color.gold }
    list:Image { "ItemBtn" .. cell, x = x, y = y, w = CELL_W, h = CELL_H, touch = true }
end

-- Over the empty list; the window writes it.
wnd:Label { "EmptyNotice", align = "center", color = Color.muted, x = 36, y = 320, w = 632 }

wnd:Button { "PageLeft", image = Skin.Left, x = 28, y = 594 }
wnd:Label { "PageEdit", x = 80, y = 598, w = 100, h = 36, align = "center" }
wnd:Button { "PageRight", image = Skin.Right, x = 188, y = 594 }
wnd:Money { "GlodEdit", x = 256, y = 598, w = 200 }
wnd:Money { "BindGlodEdit", icon = Skin.BoundGold, x = 470, y = 598, w = 200 }

-- The chosen goods
wnd:Frame { x = 696, right = 28, y = 110, h = 470 }
wnd:Slot { "itemCtrl", x = 712, y = 126 }
wnd:Label { "name", x = 800, y = 128, w = 280, color = Color.heading }
wnd:Image { "priceIcon", image = Skin.Gold, x = 800, y = 166 }
wnd:Label { "price", x = 832, y = 162, w = 200, color = Color.gold }
wnd:RichText { "info", x = 712, y = 210, w = 364, h = 84 }
-- The amount's and the total's heads stand only with chosen goods; the window shows them with the goods' details.
wnd:Label { "AmountHead", text = "Amount", x = 712, y = 314, w = 80 }
wnd:Button { "decreaseBtn", image = Skin.Minus, x = 800, y = 306 }
wnd:Edit { "amount", text = "1", number = true, max = 3, x = 852, y = 307, w = 130, align = "center" }
wnd:Button { "increaseBtn", image = Skin.Plus, x = 990, y = 306 }
wnd:Slider { "slide", x = 760, y = 376 }
wnd:Label { "TotalHead", text = "Total", x = 712, y = 412, w = 80 }
wnd:Image { "totalIcon", image = Skin.Gold, x = 800, y = 416 }
wnd:Label { "totalPrice", x = 832, y = 412, w = 200, color = Color.gold }
wnd:Button { "buyGold_Btn", text = "Buy", x = 712, y = 508 }
wnd:Button { "buyBindGold_Btn", text = "Bound gold", style = "secondary", x = 868, y = 508 }

-- A counted purchase, in its dialog
wnd:Button { "GoldBulkBuy", text = "Bulk buy", style = "secondary", x = 712, bottom = 28 }
wnd:Button { "BindGoldBulkBuy", text = "Bulk, bound", style = "secondary", x = 868, bottom = 28 }
-- One piece is "Buy" with the amount 1, so these stay out of sight; the window still answers them.
wnd:Button { "GoldBuy", text = "Buy one", size = "small", x = 712, bottom = 28, visible = false }
wnd:Button { "BindGoldBuy", text = "One, bound", size = "small", x = 868, bottom = 28, visible = false }
