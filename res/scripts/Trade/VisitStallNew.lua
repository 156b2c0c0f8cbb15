-- Another player's stall: its goods on the left, the chosen one's price, amount and tip on the right.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Stall", w = 1100, h = 660, nativeClose = true }
wnd:Edit { "StallName", x = 28, y = 80, w = 360 }
wnd:Label { text = "Owner", x = 404, y = 80, w = 80, h = 42 }
wnd:Label { "Edit0", x = 488, y = 80, w = 200, h = 42, color = Color.heading }

wnd:Frame { x = 28, y = 136, w = 660, bottom = 96 }
-- The seller prices one piece, and a purchase pays that for each piece bought; a row shows what all of its pieces
-- cost, and the price of one is beside the list, with the chosen item.
wnd:Label { text = "Goods, sold by the piece; a row shows what all its pieces cost", x = 44, y = 144, w = 628, h = 34,
            color = Color.muted }
local list = wnd:Scroll { "ItemList", x = 36, y = 182, w = 644, bottom = 104 }
local CELL_W, CELL_H, GAP = 316, 90, 8
for cell = 0, 24 do
    local x = cell % 2 * (CELL_W + GAP) + 4
    local y = math.floor(cell / 2) * (CELL_H + GAP) + 4
    list:Image { "ItemBtn" .. cell, image = Shop.Cell, x = x, y = y, w = CELL_W, h = CELL_H, touch = true }
    list:Slot { "Item" .. cell, x = x + 10, y = y + 10 }
    list:Label { "Name" .. cell, x = x + 92, y = y + 10, w = 214, color = Color.heading }
    list:Label { "Price" .. cell, x = x + 92, y = y + 48, w = 214, color = Color.gold }
end

wnd:Frame { x = 708, right = 28, y = 136, bottom = 96 }
wnd:Scroll { "GUITipPanel", x = 716, y = 144, right = 36, h = 270 }
-- Each value stands as tall as its label, so that both stand on one line.
wnd:Label { text = "Each", x = 724, y = 428, w = 100, h = 42 }
wnd:Label { "Price", x = 830, y = 428, w = 220, h = 42, color = Color.gold }
wnd:Label { text = "Amount", x = 724, y = 472, w = 100, h = 42 }
wnd:Button { "SubCountButton", image = Skin.Minus, x = 830, y = 470 }
wnd:Edit { "AmountEdit", text = "1", number = true, max = 5, x = 882, y = 471, w = 110, align = "center" }
wnd:Button { "AddCountButton", image = Skin.Plus, x = 1000, y = 470 }
wnd:Label { text = "Total", x = 724, y = 516, w = 100, h = 42 }
wnd:Label { "TotalPrice", x = 830, y = 516, w = 140, h = 42, color = Color.gold }
wnd:Button { "Buy", text = "Buy", size = "small", right = 44, y = 514 }

wnd:Money { "YinLiang", x = 28, bottom = 34, w = 200 }
wnd:Money { "YuanBao", icon = Skin.Ingot, x = 248, bottom = 34, w = 200 }
wnd:Button { "TakeCare", text = "Follow", size = "small", style = "secondary", x = 708, bottom = 26 }
wnd:Button { "PrivateChat", text = "Chat", size = "small", style = "secondary", x = 820, bottom = 26 }
