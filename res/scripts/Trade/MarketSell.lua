-- Selling into a buy order: the wanted item goes onto the cell.

local wnd = Widgets.Window { title = "Sell", w = 520, h = 420, x = 16, y = 100 }
wnd:Frame { x = 28, right = 28, y = 80, h = 100 }
wnd:Slot { "ITEM", x = 44, y = 94 }
wnd:Label { "NAME", x = 132, y = 96, w = 340, color = Widgets.Color.heading }
wnd:Label { "VALUE", x = 132, y = 132, w = 340, color = Widgets.Color.gold }
wnd:Label { text = "Total", x = 44, y = 226, w = 120 }
wnd:Label { "TOTAL_VALUE", x = 176, y = 226, w = 300, color = Widgets.Color.gold }
wnd:Button { "CANCEL", text = "Cancel", style = "secondary", x = 60, bottom = 28 }
wnd:Button { "OK", text = "Sell", default = true, right = 60, bottom = 28 }
