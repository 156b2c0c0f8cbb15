-- A new account by name and password.

local panel = AccountScreens.Open("AccountReg", "New account", 460)
AccountScreens.Field(panel, 1, { "Account", label = "Account", hint = "4 to 26 letters or digits" })
AccountScreens.Field(panel, 2, { "Password", label = "Password", hint = "6 to 16 letters or digits", password = true })
AccountScreens.Field(panel, 3, { "Password2", label = "Repeat", hint = "The same password again", password = true })
panel:Label { "Tip1", text = "The two passwords differ.", x = 190, y = 250, w = 300, color = Widgets.Color.bad, visible = false }
panel:RichText { "PhoneRegister", text = "Register with a phone number instead", x = 100, right = 100, y = 300, h = 32, links = true, color = Widgets.Color.link }
AccountScreens.Buttons(panel, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Register", text = "Register" },
})
