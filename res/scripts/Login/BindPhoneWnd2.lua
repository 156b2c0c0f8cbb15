-- Binds a phone number to the account that is playing.

local panel = AccountScreens.Open("BindPhoneWnd2", "Bind a phone", 400)
AccountScreens.Field(panel, 1, { "Account", label = "Account", hint = "The account name", max = 26 })
AccountScreens.Field(panel, 2, { "Phone", label = "Phone", hint = "A mobile number", number = true, max = 11, w = 200 })
AccountScreens.CodeButton(panel, { "SendCode", text = "Send code", x = 400, y = 136 })
AccountScreens.Field(panel, 3, { "VerifyCode", label = "Code", hint = "Five digits", number = true, max = 5, w = 200 })
AccountScreens.Buttons(panel, {
    { "BackBtn", text = "Later", style = "secondary" },
    { "Bind", text = "Bind" },
})
