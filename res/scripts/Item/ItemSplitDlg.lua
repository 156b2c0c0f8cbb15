-- Asks how many items to take off a stack.

local wnd = Widgets.Window { title = "Split stack", w = 480, h = 280, dim = true, nativeClose = true }
wnd:Label { text = "How many?", x = 64, y = 104, w = 130, h = 48 }
wnd:Edit { "ItemNum", x = 190, right = 64, y = 104, h = 48, max = 5 }
wnd:Button { "Cancle", text = "Cancel", style = "secondary", x = 80, bottom = 32 }
wnd:Button { "OK", text = "Split", default = true, right = 80, bottom = 32 }
