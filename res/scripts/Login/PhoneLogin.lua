-- Logs in by phone number and the code of a text message. A number without an account is registered on the way.

local root = AccountScreens.Open("PhoneLogin", "Log in by phone", 400, true)
local form = root:Group { "LoginWnd", x = 0, y = 0, w = root.w, h = root.h }
AccountScreens.Field(form, 1, { "Phone", label = "Phone", hint = "A mobile number", number = true, max = 11, w = 200 })
AccountScreens.CodeButton(form, { "SendCode", text = "Send code", x = 400, y = 78 })
AccountScreens.Field(form, 2, { "VerifyCode", label = "Code", hint = "Five digits", number = true, max = 5, w = 200 })
AccountScreens.Buttons(form, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Login", text = "Log in" },
})
