-- Logging in by phone: a number without an account is registered on the way, and the login token that the first
-- login earns lets the next one go without a code.

forbid_keys()
-- The number is the account's name, which the log never shows.
forbid_in_log("13900002222")
wait(600)
open_login_window()
tap("LoginGUI/PhoneLogin")
wait_for("PhoneLoginWnd/LoginWnd/SendCode")
screenshot("1-phone-login")

fill("PhoneLoginWnd/Phone", "23800001111")
tap("PhoneLoginWnd/SendCode")
wait_for_text("That is not a mobile phone number")
tap("MessageBox/MessageBox_OK")

-- The number has no account: the gate says so, and a registration code follows by itself.
fill("PhoneLoginWnd/Phone", "13900002222")
tap("PhoneLoginWnd/SendCode")
wait_for_text("A code is on its way")
local code = await_code()
fill("PhoneLoginWnd/VerifyCode", "1234")
tap("PhoneLoginWnd/Login")
wait_for_text("The code has five digits")
tap("MessageBox/MessageBox_OK")
fill("PhoneLoginWnd/VerifyCode", code)
screenshot("2-code")
tap("PhoneLoginWnd/Login")
wait_for("SelectRole")
-- The line of the account window does not outlive it over the role selection's title.
expect(not find_text("A code is on its way"), "no stale line over the title")
wait_for_roles()
screenshot("3-roles")
forbid_in_log(server("logintoken", "13900002222"))
expect_equal(server_received("LoginReq3rd"), 1)

-- Next time the saved token stands in for the code.
tap("SelectRole/Back")
open_login_window()
tap("LoginGUI/PhoneLogin")
wait_for("PhoneLoginWnd/LoginWnd/Login")
expect_equal(text_of("PhoneLoginWnd/Phone"), "13900002222")
expect_equal(text_of("PhoneLoginWnd/VerifyCode"), "*****")
screenshot("4-saved-token")
tap("PhoneLoginWnd/Login")
-- While the login runs, its panel stands alone on the title, not over the emptied form.
expect(is_shown("PhoneLoginWnd/AutoLoginWnd") and not is_shown("PhoneLoginWnd/PhoneLogin"), "the panel alone")
wait_for_roles()
expect_equal(server_received("LoginReq3rd"), 2)
forbid_in_log(server("logintoken", "13900002222"))
