-- The one-line prompt, which is always named "InputBox". Under any other name, the box that waits for the server.

if GUI:WndGetIDM(LuaGlobal.AttachPartent) == "InputBox" then
    local wnd = Widgets.Window { w = 560, h = 270, dim = true, close = "CloseBtn", nativeClose = true }
    wnd:Label { "TitleEdit", x = 64, right = 64, y = 28, h = 36, align = "center" }
    wnd:Image { image = Skin.Divider, x = "center", y = 66 }
    wnd:Edit { "TextEdit", x = 56, right = 56, y = 104, h = 48 }
    wnd:Button { "CancelBtn", text = "Cancel", style = "secondary", x = 110, bottom = 32 }
    wnd:Button { "ConfirmBtn", text = "OK", default = true, right = 110, bottom = 32 }
else
    local wnd = Widgets.Window { w = 460, h = 150, dim = true, close = false, escape = false }
    wnd:Image { image = Glyph.clock, x = 40, y = "center" }
    wnd:Label { "ProgressEdit", text = "Please wait", x = 108, right = 32, y = 36, font = "large", color = Widgets.Color.heading }
    wnd:RichText { "BoxEdit", x = 108, right = 32, y = 78, h = 52 }
end
