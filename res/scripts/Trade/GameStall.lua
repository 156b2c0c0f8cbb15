-- The player's own stall: its name, twenty-five slots, the chosen item's price and the stall's buttons.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "My stall", w = 560, h = 640, nativeClose = true }
wnd:Label { text = "Name", x = 28, y = 84, w = 70, h = 42 }
wnd:Edit { "StallName", max = 30, x = 104, y = 84, right = 28 }
wnd:Frame { x = 28, y = 140, right = 28, h = 392 }
wnd:Grid { "Item%d", first = 0, count = 25, columns = 5, x = 52, y = 156, stepX = 96, stepY = 74 }
wnd:Label { text = "Price", x = 28, y = 546, w = 70, h = 42 }
wnd:Label { "ItemPrice", x = 104, y = 546, w = 200, color = Color.gold }
wnd:Button { "CutDown", text = "Take off", size = "small", style = "secondary", x = 320, y = 546 }
wnd:Button { "UploadItem", text = "Pick", size = "small", style = "secondary", right = 28, y = 546 }
wnd:Button { "Log", text = "Log", size = "small", style = "secondary", x = 28, bottom = 20 }
wnd:Button { "EndStall", text = "End", size = "small", style = "secondary", x = 160, bottom = 20 }
wnd:Button { "StartStall", text = "Start", right = 28, bottom = 20 }
