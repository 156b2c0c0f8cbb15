-- The price of one item on the stall, and its currency.

local wnd = Widgets.Window { title = "Price", w = 420, h = 320, dim = true }
wnd:Label { text = "Price of one", x = 28, y = 86, w = 140, h = 42 }
wnd:Edit { "Price", number = true, max = 10, x = 176, y = 86, right = 28 }
wnd:Check { "Check0", text = "Gold", checked = true, x = 28, y = 150 }
wnd:Check { "Check1", text = "Ingots", x = 220, y = 150 }
wnd:Button { "Cancle", text = "Cancel", style = "secondary", x = 28, bottom = 28 }
wnd:Button { "OK", text = "OK", default = true, right = 28, bottom = 28 }
