-- A new password after a code sent to the account's phone: first the account and the code, then the new password.

local root = AccountScreens.Open("RetakePwdWnd", "Forgotten password", 460)
root:Label { "Tip", text = "This account has no phone bound to it.", x = 40, right = 40, y = 330, align = "center", color = Widgets.Color.bad, visible = false }

local codePanel = root:Group { "SendCodeWnd", x = 0, y = 0, w = root.w, h = root.h }
AccountScreens.Field(codePanel, 1, { "Account", label = "Account", hint = "The account name", max = 26, w = 200 })
AccountScreens.CodeButton(codePanel, { "SendCode", text = "Send code", x = 400, y = 78 })
AccountScreens.Field(codePanel, 2, { "VerifyCode", label = "Code", hint = "Five digits", number = true, max = 5, w = 200 })
AccountScreens.Buttons(codePanel, {
    { "BackBtn", text = "Back", style = "secondary" },
    { "Next", text = "Next" },
})

local resetPanel = root:Group { "ResetPwdWnd", x = 0, y = 0, w = root.w, h = root.h, visible = false }
AccountScreens.Field(resetPanel, 1, { "Password", label = "New password", password = true, max = 16 })
resetPanel:Label { "NewPwHint", text = "6 to 16 letters or digits", x = 202, y = 78, w = 276, h = 42, color = Widgets.Color.muted }
AccountScreens.Field(resetPanel, 2, { "Password2", label = "Repeat", password = true, max = 16 })
resetPanel:Label { "ConfirmPWHint", text = "The same password again", x = 202, y = 136, w = 276, h = 42, color = Widgets.Color.muted }
AccountScreens.Buttons(resetPanel, {
    { "Back", text = "Back", style = "secondary" },
    { "Login", text = "Reset" },
})

-- The class checks the fields of "Next"; the panels change here when they pass.
codePanel:Find("Next"):On(Widgets.Event.tap, function()
    local account = GUI:EditGetTextM(codePanel:Find("Account").handle)
    local code = GUI:EditGetTextM(codePanel:Find("VerifyCode").handle)
    if string.match(account, "^[@_.%w]+$") and string.match(code, "^%d%d%d%d%d$") then
        codePanel:Show(false)
        resetPanel:Show(true)
    end
end)
