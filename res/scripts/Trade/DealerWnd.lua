-- The consignment market: three pages of orders, the categories on the left, eight orders a page on the right.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Market", w = 1240, h = 690, close = "BTN_CLOSE", nativeClose = true }
wnd:Tabs { tabs = { { "BTN_SELLLIST", "For sale" }, { "BTN_BUYLIST", "Wanted" }, { "BTN_MINELIST", "My orders" } },
    x = 28, y = 66 }

-- The order pages share these. The heads stand over the list's columns, nine pixels a character; that of the
-- short counts starts early, clear of the name beside it.
wnd:Frame { x = 28, y = 112, w = 220, h = 500 }
wnd:Group { "GUI_TREE", x = 36, y = 124, w = 204, h = 480, solid = true }
wnd:Edit { "EDT_SEARCH", max = 31, x = 268, y = 112, w = 300 }
wnd:Button { "BTN_SEARCH", text = "Search", size = "small", x = 580, y = 114 }
wnd:Button { "BTN_SHOWALL", text = "All", size = "small", style = "secondary", x = 688, y = 114 }
wnd:Combo { "COMBO_SORT", x = 800, y = 112, w = 260, lines = 2 }
wnd:Label { "GUI_SELL", text = "Item               Price           Count  Seller      Time left", x = 340, y = 164,
    w = 860, color = Color.muted }
wnd:Label { "GUI_BUY", text = "Item               Price           Count  Buyer       Time left", x = 340, y = 164,
    w = 860, color = Color.muted }
wnd:Frame { x = 268, y = 196, right = 28, h = 416 }
local ROW_H = 50
for row = 0, 7 do
    local y = 204 + row * ROW_H
    wnd:Slot { "ITEM_" .. row, size = 44, x = 280, y = y }
    wnd:Slot { "ITEM" .. (row + 1), size = 44, x = 280, y = y }
    wnd:Button { "BTN_SELL" .. (row + 1), text = "Buy", size = "small", right = 40, y = y + 2 }
    wnd:Button { "BTN_BUY" .. (row + 1), text = "Sell", size = "small", right = 40, y = y + 2 }
end
local orders = GUI:ListBoxCreate(wnd.handle, "ORDER_LIST", 0, 0, 780, 8 * ROW_H)
wnd:Adopt(orders, { x = 340, y = 212 })
GUI:ListBoxSetOffsetY(orders, ROW_H - 22)

wnd:Button { "BTN_PREV", image = Skin.Left, x = 268, bottom = 28 }
wnd:Label { "EDT_PAGE", x = 320, bottom = 32, w = 100, h = 36, align = "center" }
wnd:Button { "BTN_NEXT", image = Skin.Right, x = 428, bottom = 28 }
wnd:Money { "EDT_GOLD", x = 500, bottom = 32, w = 180 }
wnd:Money { "EDT_YB", icon = Skin.Ingot, x = 694, bottom = 32, w = 180 }
wnd:Button { "BTN_DSELL", text = "Sell", size = "small", x = 900, bottom = 28 }
wnd:Button { "BTN_DBUY", text = "Ask", size = "small", style = "secondary", x = 1012, bottom = 28 }

-- The player's own orders, in the frame of the orders.
wnd:Label { "GUI_MINE", text = "Your orders", x = 280, y = 160, w = 400, color = Color.heading }
local mine = GUI:ListBoxCreate(wnd.handle, "GUI_MINELIST", 0, 0, 920, 400)
wnd:Adopt(mine, { x = 284, y = 204 })
wnd:Button { "CANCEL", text = "Cancel order", right = 28, bottom = 28 }

-- Over an empty list of either kind; the window writes it.
wnd:Label { "EmptyNotice", align = "center", color = Color.muted, x = 268, y = 380, right = 28, visible = false }
