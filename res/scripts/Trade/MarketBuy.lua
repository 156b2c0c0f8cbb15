-- Buying lots of a sell order.

local wnd = Widgets.Window { title = "Buy", w = 520, h = 420, dim = true }
wnd:Frame { x = 28, right = 28, y = 80, h = 100 }
wnd:Slot { "ITEM", x = 44, y = 94 }
wnd:Label { "NAME", x = 132, y = 96, w = 340, color = Widgets.Color.heading }
wnd:Label { "VALUE", x = 132, y = 132, w = 340, color = Widgets.Color.gold }
wnd:Label { text = "Lots", x = 44, y = 206, w = 120, h = 42 }
wnd:Edit { "COUNT", number = true, max = 3, x = 176, y = 206, w = 160 }
wnd:Label { text = "Total", x = 44, y = 266, w = 120 }
wnd:Label { "TOTAL_VALUE", x = 176, y = 266, w = 300, color = Widgets.Color.gold }
wnd:Button { "CANCEL", text = "Cancel", style = "secondary", x = 60, bottom = 28 }
wnd:Button { "OK", text = "Buy", default = true, right = 60, bottom = 28 }
