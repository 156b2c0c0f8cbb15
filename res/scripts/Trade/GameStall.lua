-- The player's own stall, left of the package: its name, twenty-five slots, the chosen item's price and the buttons.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "My stall", x = 16, y = 16, w = 520, h = 688, nativeClose = true }
wnd:Label { text = "Name", x = 28, y = 84, w = 70, h = 42 }
wnd:Edit { "StallName", max = 30, x = 104, y = 84, right = 28 }
wnd:Frame { x = 28, y = 140, right = 28, h = 420 }
wnd:Grid { "Item%d", first = 0, count = 25, columns = 5, x = 42, y = 152, stepX = 90, stepY = 80 }
-- The price stands as tall as its label, so that both stand on one line.
wnd:Label { text = "Price", x = 28, y = 578, w = 70, h = 42 }
wnd:Label { "ItemPrice", x = 104, y = 578, w = 220, h = 42, color = Color.gold }
wnd:Button { "CutDown", text = "Take off", size = "small", style = "secondary", right = 28, y = 576 }
wnd:Button { "Log", text = "Log", size = "small", style = "secondary", x = 28, bottom = 24 }
wnd:Button { "UploadItem", text = "Pick", size = "small", style = "secondary", x = 136, bottom = 24 }
wnd:Button { "EndStall", text = "End", size = "small", style = "secondary", x = 244, bottom = 24 }
wnd:Button { "StartStall", text = "Start", size = "small", right = 28, bottom = 24 }
