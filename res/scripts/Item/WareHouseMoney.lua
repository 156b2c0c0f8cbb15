-- Puts gold into the warehouse or takes it out.

-- The title's text, which says which way the gold goes, is the client's.
local wnd = Widgets.Window { title = "", w = 520, h = 380, dim = true, nativeClose = true }
wnd:Label { "Info2", x = 44, y = 96, w = 170, h = 42 }
wnd:Money { "Edit1", x = 220, y = 100, w = 250 }
wnd:Label { "Info1", x = 44, y = 166, w = 170, h = 42 }
wnd:Edit { "Edit2", number = true, x = 220, y = 166, w = 160 }
wnd:Button { "Max", text = "All", style = "secondary", size = "small", x = 392, y = 167 }
wnd:Button { "Cancel", text = "Cancel", style = "secondary", x = 80, bottom = 32 }
wnd:Button { "Ok", text = "OK", default = true, right = 80, bottom = 32 }
