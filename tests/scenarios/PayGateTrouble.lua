-- A payment gate that misbehaves: a reply that cannot be read, of the wrong types, cut short or broken off, a greeting
-- that is not a check code, and a gate that says nothing. Each tells the player, and the login still works.

forbid_keys()
wait(600)
open_login_window()
tap("LoginGUI/Register")
wait_for("RegisterAccountWnd/AccountReg/Register")
fill("RegisterAccountWnd/Account", "troubled")
fill("RegisterAccountWnd/Password", "trouble123")
fill("RegisterAccountWnd/Password2", "trouble123")
forbid_in_log("trouble123")

local cases = {
    { "garbage", "cannot be read" },
    { "wrongtypes", "cannot be read" },
    { "short", "cannot be read" },
    { "broken", "did not answer" },
    { "silent", "did not answer" },
    { "badcheck", "did not answer" },
}
for _, case in ipairs(cases) do
    server("paygate", case[1])
    tap("RegisterAccountWnd/Register")
    wait_for_text(case[2], 20000)
    screenshot(case[1])
    tap("MessageBox/MessageBox_OK")
    wait_gone("MessageBox")
end

-- The gate is well again, and the login never depended on it.
server("paygate", "normal")
tap("RegisterAccountWnd/BackBtn")
wait_for("LoginGUI/Confirm")
log_in()
