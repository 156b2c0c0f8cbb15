-- A new player's road: the title, the login by keyboard, a first role, the world; and the same again after a restart.

wait(600)
wait_for_text("Server: Practice")
screenshot("1-title")
tap("ServerSelect/AccountLogin")

wait_for("LoginGUI/Confirm")
wait_for_text("tester / secret123")
-- Every caption keeps an inner margin in its button, and says what the button does: the three about phones differ.
for button, caption in pairs{
    ChangePassWordBtn = "Forgot password?", Register = "New account", PhoneLogin = "Log in by phone",
    QuickRegister = "Quick start", PhoneRegister = "Sign up by phone",
} do
    expect_caption_fits("LoginGUI/" .. button, caption)
end
-- Every button lies inside the panel, below its title and clear of the others, the hidden offer to bind a phone too.
local function edges(path)
    local c = control("LoginGUI/" .. path)
    return { left = c.x - c.width / 2, right = c.x + c.width / 2, top = c.y - c.height / 2, bottom = c.y + c.height / 2 }
end
local frame, heading = edges("LoginBack/Frame"), edges("LoginBack/Heading")
local buttons = { "BindPhone", "QuickRegister", "PhoneRegister", "PhoneLogin", "Back", "Confirm", "Register", "ChangePassWordBtn" }
for i, name in ipairs(buttons) do
    local button = edges(name)
    expect(button.left >= frame.left and button.right <= frame.right and button.bottom <= frame.bottom
        and button.top >= heading.bottom, name .. " outside the panel or over its title")
    for j = i + 1, #buttons do
        local b = edges(buttons[j])
        expect(button.right <= b.left or b.right <= button.left or button.bottom <= b.top or b.bottom <= button.top,
            name .. " over " .. buttons[j])
    end
end
type_text("Tester")
press("Tab")
type_text("secret123")
expect_equal(text_of("LoginGUI/LoginPassWord"), "secret123")
screenshot("2-login")
press("Enter")

wait_for_roles()
screenshot("3-no-roles")
tap("SelectRole/EnterGame")
wait_for_text("Create a character first")
tap("MessageBox/MessageBox_OK")

tap("SelectRole/RoleCreateButton0")
wait_for("CreateRole/Create")
expect(text_of("CreateRole/RoleName") ~= "", "a suggested name")
screenshot("4-create")
tap("CreateRole/RoleTextBG1")
tap("CreateRole/ButtonFemale")
fill("CreateRole/RoleName", "Lyra")
screenshot("5-create-mage")
tap("CreateRole/Create")

wait_for_roles()
expect_equal(text_of("SelectRole/PlayerName0"), "Lyra")
wait_for_text("Mage")
screenshot("6-roles")
enter_world { name = "Lyra" }
wait_for_text("Lyra")
screenshot("7-world")

-- The account is remembered: the title moves on by itself, and the form is filled in.
restart()
wait_for("LoginGUI/Confirm")
expect_equal(text_of("LoginGUI/LoginName"), "Tester")
-- Enter confirms wherever the caret is: also once a tap on the panel has taken it out of the fields.
tap(control("LoginGUI/LoginBack/Frame").x, control("LoginGUI/Confirm").y - 48)
frames(2)
press("Enter")
wait_for_roles()
tap("SelectRole/EnterGame")
wait_gone("SelectRole")
expect_equal(server_received("EnterGSReqEx"), 2)
