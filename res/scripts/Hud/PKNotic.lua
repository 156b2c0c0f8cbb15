-- The warning about fighting other players.

local wnd = Widgets.Window { title = "Warning", w = 520, h = 300, dim = true, close = false, escape = false }
wnd:RichText { "Edit", text = "Killing other players stains your name, and the guards will not forget it.", x = 40, right = 40, y = 84, h = 72 }
wnd:Check { "CheckBox", text = "Do not show this again", x = 40, y = 164 }
wnd:Button { "Btn", text = "OK", x = "center", bottom = 26 }
