-- A sell order: the item, the price of one piece and the currency.

local wnd = Widgets.Window { title = "Sell on the market", w = 560, h = 520, x = 16, y = 100 }
wnd:Frame { x = 28, right = 28, y = 80, h = 100 }
wnd:Slot { "ITEM", x = 44, y = 94 }
wnd:Label { "Desc", x = 132, y = 96, w = 380, h = 72, lines = 2 }
-- The whole stack goes on sale in lots of one piece: the lot is told, not typed.
wnd:Label { text = "Pieces a lot", x = 44, y = 206, w = 150, h = 42 }
wnd:Label { "EDT_UNIT", x = 216, y = 206, w = 128, h = 42 }
wnd:Label { text = "Price of one", x = 44, y = 262, w = 150, h = 42 }
wnd:Edit { "EDT_PRICE", number = true, max = 8, x = 204, y = 262, w = 200 }
wnd:Check { "RADIO_GOLD", text = "Gold", x = 44, y = 326 }
wnd:Check { "RADIO_YB", text = "Ingots", x = 244, y = 326 }
wnd:Button { "CANCEL", text = "Cancel", style = "secondary", x = 60, bottom = 28 }
wnd:Button { "OK", text = "Post", default = true, right = 60, bottom = 28 }
