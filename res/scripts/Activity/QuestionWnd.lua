-- The picture question. The class puts the picture in place of "BitImage" and counts down in "TimeOutEdit".

local wnd = Widgets.Window { title = "Are you there?", w = 600, h = 500, close = false }
wnd:Label { text = "Touch the two pictures that are alike.", align = "center", x = 44, right = 44, y = 76 }
wnd:Group { "BitImage", x = 44, y = 112, w = 512, h = 256 }
wnd:Label { "TimeOutEdit", align = "center", color = Widgets.Color.muted, x = 44, right = 44, y = 378 }
wnd:Button { "Change", text = "New picture", style = "secondary", x = 60, bottom = 26, w = 200 }
wnd:Button { "Send", text = "Send", right = 60, bottom = 26, w = 200 }
