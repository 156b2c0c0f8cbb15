-- The account and its password. The class shows and hides "LoginBack", the fields and the buttons together.

local screen = LoginScreens.Open(Login.Title)
screen:Image { image = Login.Logo + 7, x = "center", y = screen.h / 2 - 350 }

local panel = screen:Group { "LoginBack", x = "center", y = screen.h / 2 - 160, w = 640, h = 450 }
panel:Frame { "Frame", skin = Skin.Panel, w = panel.w, h = panel.h }
panel:Heading { "Heading", text = "Log in", x = "center", y = 24 }
panel:Label { text = "Account", x = 114, y = 84, w = 110, h = 42 }
panel:Label { text = "Password", x = 114, y = 142, w = 110, h = 42 }
panel:Label {
    text = "Practice account: tester / secret123", x = "center", y = 196, w = 440, align = "center",
    color = Widgets.Color.muted,
}
-- Below the login two rows of three: the account's own buttons, then the other ways in. "BindPhone" shows when the
-- account in the field has no phone yet. Each says what it does, so the three about phones are told apart.
local COLUMNS, ROW_Y = { 20, 225, 430 }, { 308, 372 }
panel:Button { "BindPhone", text = "Bind a phone", style = "secondary", x = COLUMNS[3], y = ROW_Y[1], size = "wide", visible = false }
panel:Button { "QuickRegister", text = "Quick start", style = "secondary", x = COLUMNS[1], y = ROW_Y[2], size = "wide" }
panel:Button { "PhoneRegister", text = "Sign up by phone", style = "secondary", x = COLUMNS[2], y = ROW_Y[2], size = "wide" }
panel:Button { "PhoneLogin", text = "Log in by phone", style = "secondary", x = COLUMNS[3], y = ROW_Y[2], size = "wide" }

-- Neighbours, so that the tab key leads from one to the other.
screen:Edit { "LoginName", x = panel.x + 226, y = panel.y + 84, w = 300 }
screen:Edit { "LoginPassWord", x = panel.x + 226, y = panel.y + 142, w = 300 }
screen:Button { "Back", text = "Back", style = "secondary", x = panel.x + 150, y = panel.y + 244 }
screen:Button { "Confirm", text = "Log in", x = panel.x + 350, y = panel.y + 244 }
screen:Button { "Register", text = "New account", style = "secondary", x = panel.x + COLUMNS[1], y = panel.y + ROW_Y[1], size = "wide" }
screen:Button { "ChangePassWordBtn", text = "Forgot password?", style = "secondary", x = panel.x + COLUMNS[2], y = panel.y + ROW_Y[1], size = "wide" }
