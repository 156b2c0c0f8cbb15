-- The login of the MOBA mode: the account and its password, over the arena's title. The class shows and hides
-- "LoginBack", the fields and the buttons together.

local screen = LoginScreens.Open(Login.Title)
screen:Image { image = Login.Logo + 7, x = "center", y = screen.h / 2 - 350 }

local panel = screen:Group { "LoginBack", x = "center", y = screen.h / 2 - 70, w = 500, h = 350 }
panel:Frame { skin = Skin.Panel }
panel:Heading { text = "Arena: log in", x = "center", y = 24 }
panel:Label { text = "Account", x = 44, y = 84, w = 110, h = 42 }
panel:Label { text = "Password", x = 44, y = 142, w = 110, h = 42 }
panel:Label {
    text = "Practice account: tester / secret123", x = "center", y = 206, w = 440, align = "center",
    color = Widgets.Color.muted,
}

-- Neighbours, so that the tab key leads from one to the other.
screen:Edit { "LoginName", x = panel.x + 156, y = panel.y + 84, w = 300 }
screen:Edit { "LoginPassWord", x = panel.x + 156, y = panel.y + 142, w = 300 }
screen:Button { "Back", text = "Back", style = "secondary", x = panel.x + 84, y = panel.y + 264 }
screen:Button { "Confirm", text = "Log in", x = panel.x + 276, y = panel.y + 264 }
