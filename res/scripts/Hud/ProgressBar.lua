-- The bar of a timed action, under the player's feet and over the guide's hint line.

local wnd = Widgets.Root { x = "center", bottom = 270, w = 360, h = 64 }
GUI:WndSetCanRevMsg(wnd.handle, false)
wnd:Image { image = Skin.Notice, w = 360, h = 64 }
wnd:Label { "ProgressText", w = 360, y = 4, align = "center", color = Widgets.Color.heading }
wnd:Bar { "RateImage", x = "center", y = 35 }
wnd:Label { "Edit", w = 360, y = 34, h = 22, align = "center", font = "small" }
