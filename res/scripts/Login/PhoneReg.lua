-- A new account on a phone number, with a password and the code of a text message.

local panel = AccountScreens.Open("PhoneReg", "Register by phone", 460)
AccountScreens.Field(panel, 1, { "Phone", label = "Phone", hint = "A mobile number", number = true, max = 11, w = 200 })
AccountScreens.CodeButton(panel, { "SendCode", text = "Send code", x = 400, y = 78 })
AccountScreens.Field(panel, 2, { "Password", label = "Password", hint = "6 to 16 letters or digits", password = true, max = 16 })
AccountScreens.Field(panel, 3, { "VerifyCode", label = "Code", hint = "Five digits", number = true, max = 5, w = 200 })
panel:RichText { "Register", text = "Register an account name instead", x = 100, right = 100, y = 300, h = 32, links = true, color = Widgets.Color.link }
AccountScreens.Buttons(panel, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Login", text = "Register" },
})
