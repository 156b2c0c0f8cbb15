-- A new player's guide shows its steps, each closed by doing what it says; and the help book of the settings.

quick_enter { name = "Novice", job = 1 }
wait_for_text("Tap Elder Rowan")
screenshot("first-step")

-- Opening the bag first takes its step out of the queue; taking the elder's quest ends the first.
tap_menu("Pakage")
wait_for("Package")
tap("Package/Close")
wait_gone("Package")
local title = wait_until(function() return find_text("Village Elder") end, 5000, "the elder")
tap(title.x, title.y + 60)
tap("TaskOperationDlg/Confirm")
wait_for_text("Options holds your settings")
expect(not find_text("Your bag holds"), "the bag's step was done already")
screenshot("last-step")

tap_menu("Options")
tap("GameSet")
wait_gone("NewPlayerGuide103")
tap("GameSettingDlg/Page5")
wait_for("GameUserGuide/ItemDesc")
wait_for_text("Walking")
screenshot("guide-page")

-- An entry shows its own text.
tap_text("Items")
tap_text("Picking up")
wait_for_text("turn on Loot")
screenshot("guide-entry")

-- The guides come once: not after entering again.
restart()
quick_enter { name = "Novice" }
wait(1500)
expect(not find_text("Tap Elder Rowan"), "no guide the second time")
