-- The warning about fighting other players, before the player leaves peace.

local wnd = Widgets.Window { title = "Warning", w = 520, h = 300, dim = true, close = false, escape = false }
wnd:RichText { "Edit", text = "Killing other players stains your name, and the guards will not forget it.", x = 40, right = 40, y = 84, h = 72 }
wnd:Check { "CheckBox", text = "Do not show this again", x = 40, y = 164 }
wnd:Button { "Cancel", text = "Cancel", style = "secondary", x = 80, bottom = 26 }
wnd:Button { "Btn", text = "OK", right = 80, bottom = 26, default = true }
