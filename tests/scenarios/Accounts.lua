-- New accounts from the login window: the form's refusals, a registration and the login that follows it, a quick
-- account, a forgotten password reset by a code, and a phone bound to an account.

forbid_keys()

-- From the login window past the code to the account's phone, to the form of the new password; gives the code.
local function reach_reset_form(account, previous)
    tap("LoginGUI/ChangePassWordBtn")
    wait_for("RetakePasswordWnd/SendCodeWnd/SendCode")
    fill("RetakePasswordWnd/SendCodeWnd/Account", account)
    tap("RetakePasswordWnd/SendCodeWnd/SendCode")
    wait_for_text("A code is on its way")
    local code = await_code(previous)
    fill("RetakePasswordWnd/SendCodeWnd/VerifyCode", code)
    tap("RetakePasswordWnd/SendCodeWnd/Next")
    wait_for("RetakePasswordWnd/ResetPwdWnd/Login")
    return code
end
forbid_in_log("newpass123")
forbid_in_log("reset4567")

wait(600)
open_login_window()
screenshot("1-login-links")

-- The form refuses what the rules do not allow, and sends nothing.
tap("LoginGUI/Register")
wait_for("RegisterAccountWnd/AccountReg/Register")
-- Its first field takes the keys at once, and escape leads back to the login, as Back does.
type_text("ab")
expect_equal(text_of("RegisterAccountWnd/Account"), "ab", "the account typed without a tap on its field")
press("Escape")
wait_for("LoginGUI/Confirm")
expect(not is_shown("RegisterAccountWnd"), "the form left by escape")
tap("LoginGUI/Register")
wait_for("RegisterAccountWnd/AccountReg/Register")
screenshot("2-register")
local refusals = {
    { "ab", "newpass123", "newpass123", "An account name has 4 to 26" },
    { "bad name!", "newpass123", "newpass123", "An account name has 4 to 26" },
    { string.rep("a", 27), "newpass123", "newpass123", "An account name has 4 to 26" },
    { "newcomer", "short", "short", "A password has 6 to 16" },
    { "newcomer", "newpass123456789x", "newpass123456789x", "A password has 6 to 16" },
    { "newcomer", "newpass123!", "newpass123!", "A password has 6 to 16" },
}
for _, case in ipairs(refusals) do
    fill("RegisterAccountWnd/Account", case[1])
    fill("RegisterAccountWnd/Password", case[2])
    fill("RegisterAccountWnd/Password2", case[3])
    tap("RegisterAccountWnd/Register")
    wait_for_text(case[4])
    tap("MessageBox/MessageBox_OK")
    wait_gone("MessageBox")
end
fill("RegisterAccountWnd/Account", "newcomer")
fill("RegisterAccountWnd/Password", "newpass123")
fill("RegisterAccountWnd/Password2", "newpass124")
tap("RegisterAccountWnd/Register")
wait_until(function() return is_shown("RegisterAccountWnd/Tip1") end, nil, "the passwords differ")
screenshot("3-differ")

-- The gate refuses a name that is taken.
fill("RegisterAccountWnd/Account", "tester")
fill("RegisterAccountWnd/Password2", "newpass123")
tap("RegisterAccountWnd/Register")
wait_for_text("That account exists already")
expect(not is_shown("MessageBox/MessageBox_Cancle"), "a refusal tells, and asks nothing")
tap("MessageBox/MessageBox_OK")

fill("RegisterAccountWnd/Account", "newcomer")
press("Enter") -- in a field, as the button
wait_for_text("Your account is ready")
screenshot("4-registered")
wait_for_roles()
screenshot("5-roles")
expect_equal(server_received("LoginReq"), 1)

-- Back to the login window, where the new account is remembered.
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
expect_equal(text_of("LoginGUI/LoginName"), "newcomer")

-- The new account has no phone, so the login window offers to bind one.
wait_until(function() return is_shown("LoginGUI/BindPhone") end, nil, "the offer to bind a phone")
expect_caption_fits("LoginGUI/BindPhone", "Bind a phone")
tap("LoginGUI/BindPhone")
wait_for("BindPhoneWnd/BindPhoneWnd/SendCode")
expect_equal(text_of("BindPhoneWnd/Account"), "newcomer")
local password = control("BindPhoneWnd/Password")
expect_equal(eval("return GUI:EditGetTextM(" .. password.handle .. ")"), "**********", "the saved password, masked")
fill("BindPhoneWnd/Phone", "13800001111")
tap("BindPhoneWnd/SendCode")
wait_for_text("A code is on its way")
-- The line lies above the form, clear of its edge.
local prompt, form = control("AccountPrompt"), control("BindPhoneWnd/BindPhoneWnd")
expect(prompt.y + prompt.height / 2 <= form.y - form.height / 2, "the line above the form")
local code = await_code()
fill("BindPhoneWnd/VerifyCode", code == "11111" and "22222" or "11111")
tap("BindPhoneWnd/Login")
wait_for_text("The code is wrong or has expired")
wait(3000) -- the line goes
fill("BindPhoneWnd/VerifyCode", code)
screenshot("6-bind")
tap("BindPhoneWnd/Login")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")

-- A forgotten password: a code to the bound phone, then the new password, and the login with it.
code = reach_reset_form("newcomer", code)
fill("RetakePasswordWnd/ResetPwdWnd/Password", "reset4567")
fill("RetakePasswordWnd/ResetPwdWnd/Password2", "reset4568")
tap("RetakePasswordWnd/ResetPwdWnd/Login")
wait_for_text("The two passwords differ")
tap("MessageBox/MessageBox_OK")
fill("RetakePasswordWnd/ResetPwdWnd/Password2", "reset4567")
screenshot("7-reset")
tap("RetakePasswordWnd/ResetPwdWnd/Login")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")

-- The old password is gone; the new one logs in.
submit_login("newcomer", "newpass123")
wait_for_text("Wrong account name or password")
tap("MessageBox/MessageBox_OK")
wait_for("LoginGUI/Confirm")
submit_login("newcomer", "reset4567")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")

-- An account on a phone number: the number is checked first, then its code comes; an expired code is refused.
tap("LoginGUI/PhoneRegister")
wait_for("RegisterPhoneWnd/PhoneReg/SendCode")
fill("RegisterPhoneWnd/Phone", "13800001111") -- bound to newcomer by now
tap("RegisterPhoneWnd/SendCode")
wait_for_text("That phone number has an account already")
tap("MessageBox/MessageBox_OK")
fill("RegisterPhoneWnd/Phone", "15000002222")
fill("RegisterPhoneWnd/Password", "phone1234")
forbid_in_log("phone1234")
tap("RegisterPhoneWnd/SendCode")
wait_for_text("A code is on its way")
code = await_code(code)
fill("RegisterPhoneWnd/VerifyCode", code)
wait(5 * 60 * 1000 + 1000)
tap("RegisterPhoneWnd/Login")
wait_for_text("The code has expired")
tap("MessageBox/MessageBox_OK")
tap("RegisterPhoneWnd/SendCode")
code = await_code(code)
fill("RegisterPhoneWnd/VerifyCode", code)
screenshot("8-phone-account")
tap("RegisterPhoneWnd/Login")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
expect_equal(text_of("LoginGUI/LoginName"), "15000002222")

-- A quick account: the proposal registers as it stands, and its card shows it.
tap("LoginGUI/QuickRegister")
wait_for("QuickRegWnd/RegisterWnd/Login")
expect_caption_fits("QuickRegWnd/AccountRegisterBtn", "Propose another")
local proposed = text_of("QuickRegWnd/RegisterWnd/Account")
forbid_in_log(text_of("QuickRegWnd/RegisterWnd/Password"))
expect(proposed:match("^qv%d%d%d%d%d%d%d%d%d$"), "a proposed name")
tap("QuickRegWnd/RegisterWnd/Login")
wait_until(function() return is_shown("QuickRegWnd/SuccessRegister") end, nil, "the card")
expect_equal(text_of("QuickRegWnd/SuccessRegister/Account"), proposed)
screenshot("9-quick")
tap("QuickRegWnd/SuccessRegister/Close")
wait_for_roles()

-- Every sample account can bind a phone and reset its password, the short name "bob" too.
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
submit_login("bob", "bob12345")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
wait_until(function() return is_shown("LoginGUI/BindPhone") end, nil, "the offer to bind a phone")
tap("LoginGUI/BindPhone")
wait_for("BindPhoneWnd/BindPhoneWnd/SendCode")
expect_equal(text_of("BindPhoneWnd/Account"), "bob")
fill("BindPhoneWnd/Phone", "13700003333")
tap("BindPhoneWnd/SendCode")
wait_for_text("A code is on its way")
code = await_code(code)
-- The button rests while the text is on its way: more taps send no second code, and the first one counts.
expect(not control("BindPhoneWnd/SendCode").enabled, "the code button to rest")
expect_equal(text_of("BindPhoneWnd/SendCode"):match("^Wait %d+ s$") ~= nil, true, "the countdown on the button")
tap("BindPhoneWnd/SendCode")
tap("BindPhoneWnd/SendCode")
wait(1000)
expect_equal(server_last_code(), code, "no second code")
fill("BindPhoneWnd/VerifyCode", code)
screenshot("10-bind-bob")
tap("BindPhoneWnd/Login")
wait_for_roles()
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
code = reach_reset_form("bob", code)
fill("RetakePasswordWnd/ResetPwdWnd/Password", "bob54321")
fill("RetakePasswordWnd/ResetPwdWnd/Password2", "bob54321")
forbid_in_log("bob54321")
tap("RetakePasswordWnd/ResetPwdWnd/Login")
wait_for_roles()
