-- The four bags that enlarge the package.

local wnd = Widgets.Window { title = "Extra bags", w = 440, h = 210, bottom = 110, nativeClose = true }
wnd:Grid { "Item%d", count = 4, columns = 4, x = 55, y = 92, gap = 14 }
