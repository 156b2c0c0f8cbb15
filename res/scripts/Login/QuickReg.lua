-- A new account whose name and password the game proposes, and afterwards a card that shows them.

local root = AccountScreens.Open("QuickReg", "Quick registration", 430)
local form = root:Group { "RegisterWnd", x = 0, y = 0, w = root.w, h = root.h }
AccountScreens.Field(form, 1, { "Account", label = "Account", hint = "4 to 26 letters or digits", max = 26 })
AccountScreens.Field(form, 2, { "Password", label = "Password", hint = "6 to 16 letters or digits", max = 16 })
form:Button { "AccountRegisterBtn", text = "Propose another", style = "secondary", size = "wide", x = "center", y = 200 }
AccountScreens.Buttons(form, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Login", text = "Register" },
})

local done = root:Group { "SuccessRegister", x = 0, y = 0, w = root.w, h = root.h, visible = false }
done:Label { text = "Your account is ready.", x = 40, right = 40, y = 70, align = "center", color = Widgets.Color.good }
AccountScreens.Field(done, 2, { "Account", label = "Account" })
AccountScreens.Field(done, 3, { "Password", label = "Password" })
-- Where the picture of the account was kept, once it is; its class writes it.
done:Label { "PictureKept", font = "small", x = 40, right = 40, y = 268, h = 60, align = "center", color = Widgets.Color.muted }
AccountScreens.Buttons(done, {
    { "BindPhone", text = "Bind a phone", style = "secondary" },
    { "Close", text = "Play" },
})
