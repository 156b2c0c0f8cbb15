-- Lies over the loading screen once the scripts have started.

local wnd = Widgets.Root { x = 0, y = 0 }
wnd:Label { text = "Starter content", right = 16, bottom = 10, w = 200, font = "small", color = Widgets.Color.muted }
