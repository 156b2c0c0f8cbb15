-- A question of the server. Its class words and shows the buttons.

local wnd = Widgets.Window { title = "Notice", w = 560, h = 340, dim = true, escape = false, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = 72, h = 176 }
wnd:RichText { "MessageText", x = 48, right = 48, y = 90, h = 140 }
wnd:Button { "Button1", style = "secondary", x = 110, bottom = 26 }
wnd:Button { "Button0", right = 110, bottom = 26, default = true }
