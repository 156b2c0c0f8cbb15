-- Binds a phone number to an account, and then logs in with it.

local panel = AccountScreens.Open("BindPhoneWnd", "Bind a phone", 520)
AccountScreens.Field(panel, 1, { "Account", label = "Account", hint = "The account name", max = 26 })
AccountScreens.Field(panel, 2, { "Password", label = "Password", hint = "Its password", password = true, max = 16 })
AccountScreens.Field(panel, 3, { "Phone", label = "Phone", hint = "A mobile number", number = true, max = 11, w = 200 })
AccountScreens.CodeButton(panel, { "SendCode", text = "Send code", x = 400, y = 194 })
AccountScreens.Field(panel, 4, { "VerifyCode", label = "Code", hint = "Five digits", number = true, max = 5, w = 200 })
panel:Button { "QuickRegister", text = "Quick start", style = "secondary", x = 60, y = 320 }
panel:Button { "Register", text = "New account", style = "secondary", x = 320, y = 320 }
AccountScreens.Buttons(panel, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Login", text = "Bind" },
})
