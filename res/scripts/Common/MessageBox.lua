-- The confirmation box. Its class decides which buttons show, and what closing means.

-- Over the login form a box stands on the title's backdrop, darkened, as the account windows do: the form is taller than
-- the box, and its buttons would show below it and run under its frame.
local login = Widgets.Screen():Find("LoginGUI")
local overLogin = login ~= nil and GUI:WndGetVisible(login.handle)
local wnd = Widgets.Window {
    title = "Notice", w = 560, h = 340, dim = true, escape = false, close = "MessageBox_Close", nativeClose = true,
    backdrop = overLogin and Login.Title or nil,
}
wnd:Frame { x = 28, right = 28, y = 72, h = 176 }
wnd:RichText { "MessageText", x = 48, right = 48, y = 90, h = 108 }
wnd:Check { "GUICheck", x = 46, y = 204, visible = false }
local cancel = wnd:Button { "MessageBox_Cancle", text = "Cancel", style = "secondary", x = 110, bottom = 26 }
local ok = wnd:Button { "MessageBox_OK", right = 110, bottom = 26 }

-- Enter only dismisses a notice. A question may pop up while the player types, and must not be answered by accident.
wnd:OnKeys {
    Enter = function()
        if not GUI:WndGetVisible(cancel.handle) then
            ok:Tap()
        end
    end,
}
