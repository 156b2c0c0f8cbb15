-- What sold at the stall, the newest at the bottom.

local wnd = Widgets.Window { title = "Stall log", w = 520, h = 460, nativeClose = true }
wnd:Frame { x = 28, y = 80, right = 28, bottom = 28 }
wnd:RichText { "LogText", x = 40, y = 92, right = 40, bottom = 40 }
