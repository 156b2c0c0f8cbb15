-- A buy order: the item by name, how many, the price of one and the currency.

local wnd = Widgets.Window { title = "Ask on the market", w = 600, h = 560, dim = true }
wnd:Label { text = "Item", x = 44, y = 90, w = 150, h = 42 }
wnd:Combo { "COMBO_ITEM", x = 204, y = 90, w = 340, lines = 5 }
wnd:Label { text = "Lot", x = 44, y = 150, w = 150, h = 42 }
wnd:Edit { "EDT_UNIT", number = true, max = 8, x = 204, y = 150, w = 140 }
wnd:Label { text = "Price of one", x = 44, y = 206, w = 150, h = 42 }
wnd:Edit { "EDT_PRICE", number = true, max = 8, x = 204, y = 206, w = 200 }
wnd:Label { text = "How many", x = 44, y = 262, w = 150, h = 42 }
wnd:Edit { "EDT_COUNT", number = true, max = 3, x = 204, y = 262, w = 140 }
wnd:Label { text = "Total", x = 44, y = 318, w = 150, h = 42 }
wnd:Edit { "EDT_TOTAL_PRICE", x = 204, y = 318, w = 200 }
wnd:Check { "RADIO_GOLD", text = "Gold", x = 44, y = 380 }
wnd:Check { "RADIO_YB", text = "Ingots", x = 244, y = 380 }
wnd:Button { "CANCEL", text = "Cancel", style = "secondary", x = 60, bottom = 28 }
wnd:Button { "OK", text = "Post", default = true, right = 60, bottom = 28 }
