-- The second password: set it from the settings, enter again and find the role locked, have a drop refused, unlock
-- with a wrong and then the right password, change and remove it; and use up the tries of a stay.

local ORE = 402

quick_enter { name = "Keeper", job = 1 }
server("give", "Keeper", "iron_ore")

local function wait_system_line(text)
    wait_for_system_line(text, 3000)
end

-- No password yet: the lock beside the head panel offers to set one, and a second tap closes the dialog.
tap("DefendIcon/BtnDefend")
wait_for("DefendSetpsd")
tap("DefendIcon/BtnDefend")
wait_gone("DefendSetpsd")
-- The darkened screen around the dialog keeps the buttons beneath from a tap, which only closes the dialog.
tap("DefendIcon/BtnDefend")
wait_for("DefendSetpsd")
click("AttackMode")
wait_gone("DefendSetpsd")
frames(5)
expect(not is_shown("PKNotic"), "the peace button behind the dialog")

-- From the settings, the server opens the security panel.
tap_menu("Options")
tap("GameSet")
tap("GameSettingDlg/AccountLock")
wait_for("DefendPanel")
expect(not control("DefendPanel/BtnUnlock").enabled, "nothing to unlock")
expect(not control("DefendPanel/BtnRemove").enabled, "nothing to remove")
screenshot("panel")
tap("DefendPanel/BtnSet")
wait_for("DefendSetpsd/EditPassword")

-- The dialog refuses what is too short or unconfirmed, and sends nothing.
fill("DefendSetpsd/EditPassword", "abc")
tap("DefendSetpsd/Ok")
wait_for_text("at least 4")
tap("MessageBox_OK")
fill("DefendSetpsd/EditPassword", "abcd")
fill("DefendSetpsd/EditPasswordC", "abce")
tap("DefendSetpsd/Ok")
wait_for_text("The two passwords differ.")
tap("MessageBox_OK")
expect_equal(server_received("SubmitForm"), 1, "only the panel's request")
fill("DefendSetpsd/EditPasswordC", "abcd")
screenshot("set")
tap("DefendSetpsd/Ok")
wait_gone("DefendSetpsd")
wait_system_line("The second password is set.")
wait_until(function() return control("DefendPanel/BtnRemove").enabled end, 2000, "the panel refreshed")
expect_equal(text_of("DefendPanel/BtnSet"), "Change")
-- A quick click right after the answer opens the dialog over the panel, where its field takes the next click.
click("DefendPanel/BtnRemove")
wait_for("DefendRemovepsd/EditPassword")
frames(10)
click("DefendRemovepsd/EditPassword")
type_text("zz")
expect_equal(text_of("DefendRemovepsd/EditPassword"), "zz", "typed into the dialog's field")
screenshot("remove-over-panel")
tap("DefendRemovepsd/Close")
wait_gone("DefendRemovepsd")
tap("DefendPanel/Cancel")
wait_gone("DefendPanel")
tap("GameSettingDlg/Close")
wait_gone("GameSettingDlg")
if is_shown("SystemSet") then
    tap("SystemSet/BackGame")
end

-- Entering again locks the role: a drop is refused.
restart()
quick_enter { name = "Keeper" }
wait_for("DefendIcon/BtnDefend")
open_package()
tap_tip_button(wait_in_package(ORE), "Discard")
tap("MessageBox_OK")
wait_system_line("Your role is locked.")
expect(find_in_package(ORE), "the ore is still there")
tap("Package/Close")

-- A wrong password is refused and counted; the right one unlocks, and the lock goes away.
tap("DefendIcon/BtnDefend")
fill("DefendUnlock/EditPassword", "wxyz")
tap("DefendUnlock/Ok")
wait_system_line("Tries left: 2")
expect(is_shown("DefendUnlock"), "the dialog waits for another try")
wait_until(function() return control("DefendUnlock/Ok").enabled end, 2000, "Ok again")
screenshot("wrong")
fill("DefendUnlock/EditPassword", "abcd")
tap("DefendUnlock/Ok")
wait_gone("DefendUnlock")
wait_system_line("Your role is unlocked.")
wait_gone("DefendIcon")
open_package()
tap_tip_button(wait_in_package(ORE), "Discard")
tap("MessageBox_OK")
wait_until(function() return not find_in_package(ORE) end, 3000, "the ore dropped")
tap("Package/Close")

-- Next stay: three wrong passwords use up the tries, and then even the right one is refused.
restart()
quick_enter { name = "Keeper" }
tap("DefendIcon/BtnDefend")
for _, wrong in ipairs { "aaaa", "bbbb", "cccc" } do
    wait_until(function() return control("DefendUnlock/Ok").enabled end, 2000, "Ok enabled")
    fill("DefendUnlock/EditPassword", wrong)
    tap("DefendUnlock/Ok")
end
wait_system_line("No tries are left.")
wait_until(function() return control("DefendUnlock/Ok").enabled end, 2000, "Ok enabled")
fill("DefendUnlock/EditPassword", "abcd")
tap("DefendUnlock/Ok")
wait_system_line("No tries left. Retry in 10 minutes.")
expect(is_shown("DefendUnlock"), "still locked")
screenshot("no-tries")
