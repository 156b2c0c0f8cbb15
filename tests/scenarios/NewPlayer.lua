-- A new player's first hour: through the windows into the world, then the starter chain by what the screen shows,
-- the characters themselves, the links of the tracker and the reward that suits a warrior.

local FAR = 180000

-- Taps the figure under the title that a character wears over its head.
local function tap_character(title)
    local label = wait_until(function() return find_text(title) end, FAR, title)
    tap(label.x, label.y + 60)
end

local function press_when_there(button, picture)
    wait_for("TaskOperationDlg/" .. button, FAR)
    screenshot(picture)
    -- A quick click, as a mouse gives it. The dialog's button lies over the chat lines, which must not hear of it.
    click("TaskOperationDlg/" .. button)
    frames(2)
    expect(not is_shown("ChatWindow/ChatInputEdit"), "the chat opened under the dialog's " .. button)
end

local function follow_link(text)
    wait_for_text(text, FAR)
    wait(600) -- links rest for half a second
    tap_text(text)
end

enter_world{name = "Kai", job = 1, gender = 2}
screenshot("01-arrival")
-- The character that the first quest sends the player to stands clear of the buttons, and takes a tap.
local smith = wait_until(function() return find_text("Blacksmith") end, FAR, "the smith in view")
local skills = control("SkillBar/BtnMonster1")
expect(smith.x < skills.x - skills.width or smith.y + 80 < control("SkillBar/PickUpItem").y - 31,
    "the smith under the skill buttons")

tap_character("Village Elder")
wait_for("TaskOperationDlg/Item1", FAR)
screenshot("02-first-offer")
-- Taken away by the game while the player reaches for its reward (here a script takes the quest), the dialog's place
-- keeps the click from the ground beneath for a moment.
wait(600)
local reward, before = control("TaskOperationDlg/Item1"), role()
eval("CL:AcceptQuestByID(1)")
click(reward.x, reward.y)
wait(600)
expect(role().column == before.column and role().row == before.row, "a click where the dialog was walked the player")
-- A quest that is handed in by talking is ready at once, but not yet done.
wait_until(function() return text_of("TaskWindow/singleEdit1"):find("Ready", 1, true) end, FAR, "the ready quest")
expect(not text_of("TaskWindow/singleEdit1"):find("Done", 1, true), "a goal shown as done before it is")
follow_link("Borin")
press_when_there("Finish", "03-smith")
press_when_there("Confirm", "04-slimes")

follow_link("Slimes")
press_when_there("Finish", "05-slimes-done")
press_when_there("Confirm", "06-moonleaf")

follow_link("Spiders")
wait_until(function() return role().map == "forest" end, FAR, "the forest")
screenshot("07-forest")

-- The spiders bite: a player drinks a potion when his health runs low.
local last_drink = 0
wait_until(function()
    local me = role()
    if me.alive and me.hp < 60 and now() - last_drink > 1000 then
        tap("SkillBar/Skill4")
        last_drink = now()
    end
    return is_shown("TaskOperationDlg/Finish")
end, FAR, "the hand-in")

-- The hand-in waits while the player looks the rewards over, and asks for a choice first.
wait_for("TaskOperationDlg/Finish", FAR)
tap("TaskOperationDlg/Finish")
wait_for_text("Choose one of the rewards first.")
expect(is_shown("TaskOperationDlg/Finish"), "the dialog waits for the choice")
expect_equal(server("count", "Kai", "warden_sword"), "0", "no reward without a choice")
tap("TaskOperationDlg/Item7")
wait_for("GUITipPanel")
screenshot("08-sword")
wait(12000) -- the dialog waits while the player looks
-- The first hand-in closes the tip and hands in.
press_when_there("Finish", "09-choice")
expect(not is_shown("GUITipPanel"), "the tip over the hand-in")
wait_for("TaskWindow/NoQuest")
expect_equal(server("count", "Kai", "warden_sword"), "1", "the sword")
screenshot("10-end")
