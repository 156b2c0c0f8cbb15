-- The confirmation box. Its class decides which buttons show, and what closing means.

-- The screen beneath shows around the box, darkened, so that the player sees what the notice is about.
local wnd = Widgets.Window {
    title = "Notice", w = 560, h = 340, dim = true, escape = false, close = "MessageBox_Close", nativeClose = true,
}
wnd:Frame { x = 28, right = 28, y = 72, h = 176 }
wnd:RichText { "MessageText", x = 48, right = 48, y = 90, h = 108 }
wnd:Check { "GUICheck", x = 46, y = 204, visible = false }
wnd:Button { "MessageBox_Cancle", text = "Cancel", style = "secondary", x = 110, bottom = 26 }
-- The class marks the default button, which Enter presses.
wnd:Button { "MessageBox_OK", right = 110, bottom = 26 }
