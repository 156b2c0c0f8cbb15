-- From the title into the world by keyboard alone, past a wrong password and a refused name.

local function erase(path)
    for _ = 1, #text_of(path) do
        press("Backspace")
    end
end

local function dismiss_box()
    wait_for("MessageBox/MessageBox_OK")
    press("Enter")
    wait_gone("MessageBox")
    wait(300)
end

server("add_role", "tester", "Garth", 1, 1)
wait(600)
press("Enter")

wait_for("LoginGUI/Confirm")
type_text("tester")
press("Tab")
type_text("wrong")
press("Enter")
dismiss_box()
press("Tab")
erase("LoginGUI/LoginPassWord")
type_text("secret123")
press("Enter")

wait_for_roles()
frames(2)
press("Right")
screenshot("free-slot")
press("Enter")

wait_for("CreateRole/Create")
press("Right")
press("Down")
erase("CreateRole/RoleName")
type_text("Garth")
press("Enter")
dismiss_box()
erase("CreateRole/RoleName")
type_text("Lyra")
press("Enter")

wait_for_roles()
wait_for_text("Mage")
expect_equal(text_of("SelectRole/PlayerName1"), "Lyra")
-- A tap does not take the keys away.
tap("SelectRole/RoleButton0")
frames(2)
press("Right")
press("Enter")
wait_gone("SelectRole")
wait_for_text("Lyra")
expect(not find_text("Garth"), "the chosen role to enter")
