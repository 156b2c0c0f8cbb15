-- Filling the three slots, refused names, and deleting and recovering a role.

local function expect_slots(...)
    wait(300)
    for slot, name in ipairs { ... } do
        expect_equal(text_of("SelectRole/PlayerName" .. slot - 1), name)
        expect_equal(is_shown("SelectRole/RoleCreateButton" .. slot - 1), name == "")
    end
end

log_in()
create_role { name = "Garth" }
create_role { name = "Lyra", job = 2, gender = 2 }
local function wait_chosen(slot, what)
    wait_until(function()
        return is_shown("SelectRole/SelectMark" .. slot) and not is_shown("SelectRole/SelectMark0")
    end, nil, what)
end
wait_chosen(1, "the new role chosen")

tap("SelectRole/RoleCreateButton2")
for _, refused in ipairs { "Two words", "", "Garth", "ab!@#" } do
    fill("CreateRole/RoleName", refused)
    tap("CreateRole/Create")
    if refused == "ab!@#" then
        wait_for_text("A name holds only letters, digits and Chinese.")
    end
    tap("MessageBox/MessageBox_OK")
end
expect_equal(server_received("CreateRoleReq"), 3, "requests, of which only the taken name made one more")
-- The field takes no more than a name holds, and drops an emoji; its hint says which characters a name takes.
fill("CreateRole/RoleName", "Bob_the_Trader_XYZ")
expect_equal(text_of("CreateRole/RoleName"), "Bob_the_Trader")
expect(find_text("14/14"), "the field showing its limit")
fill("CreateRole/RoleName", "Ann")
type_text("\240\159\152\128") -- U+1F600
expect_equal(text_of("CreateRole/RoleName"), "Ann")
wait_until(function() return text_of("MessageBox/MessageText") == "Emoji and other characters that the game cannot show were left out." end,
    nil, "the word on the emoji")
screenshot("0-emoji-refused")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
expect(find_text("Letters, digits and Chinese: up to 14 letters or 7 Chinese"), "the hint of the name field")
screenshot("0-name-hint")
tap("CreateRole/Back")
wait_for_roles()
-- Made with Enter in the name field, the new role is chosen too.
tap("SelectRole/RoleCreateButton2")
tap("CreateRole/RoleCreate2")
fill("CreateRole/RoleName", "云长风")
press("Enter")
wait_for_roles()
expect_slots("Garth", "Lyra", "云长风")
wait_chosen(2, "the role made with Enter chosen")
screenshot("1-full")
expect_equal(eval("CL:ShowCreateRoleWnd()"), false)
expect(not is_shown("CreateRole"), "no fourth role")

tap("SelectRole/DeleteRole1")
wait_for_text("Lyra ?")
tap("MessageBox/MessageBox_Cancle")
tap("SelectRole/DeleteRole1")
tap("MessageBox/MessageBox_OK")
expect_slots("Garth", "云长风", "")
expect_equal(server_received("DeleteRoleReq"), 1)
wait(300) -- the list that the script asks for again
expect(is_shown("SelectRole/SelectMark1") and not is_shown("SelectRole/SelectMark0"),
       "the role that took the deleted one's slot stays chosen")
expect(not find_text("Mage"), "the jobs to move with their roles")

tap("SelectRole/DeleteRole0")
tap("MessageBox/MessageBox_OK")
expect_slots("云长风", "", "")
tap("SelectRole/ResetRole")
tap("RecoverRoleList/Name1")
expect_equal(text_of("RecoverRoleList/Name1"), "Lyra")
screenshot("2-recover")
tap("RecoverRoleList/Recover")
expect_slots("Lyra", "云长风", "")

expect_equal(eval("CL:EnterGame('Garth')"), false)
expect_equal(eval("CL:RecoverRole('Garth', 'scenario', 'print')"), true)
expect_slots("Garth", "Lyra", "云长风")
enter_world { name = "云长风" }
wait_for_text("云长风")
expect_equal(eval("CL:ShowCreateRoleWnd()"), true, "the answer without a role selection")

eval("LuaGlobal.CreateRole_EnterGameWithCreatedRole = true; CL:DoChangeAccount()")
wait_for("ServerSelect")
log_in { account = "bob", password = "bob12345" }
tap("SelectRole/RoleCreateButton0")
tap("CreateRole/Create")
wait_gone("CreateRole")
expect(not is_shown("SelectRole"), "the new role to enter at once")
expect_equal(server_received("EnterGSReqEx"), 2)
