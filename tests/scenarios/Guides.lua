-- A new player's guide shows its steps, each closed by doing what it says or by its button; and the help book of the
-- settings.

-- The place of the first label with the text in the order of drawing: a later one is drawn over it.
local function drawn_at(text)
    for place, label in ipairs(visible_texts()) do
        if label:find(text, 1, true) then
            return place
        end
    end
    error("no label " .. text)
end

quick_enter { name = "Novice", job = 1 }
wait_for_text("Tap Elder Rowan")
expect(find_text("that he has for you."), "the callout breaks its line between words")
-- It stands clear of the sign that shows above the chat while the player walks or fights by itself.
tap("TaskWindow/singleBtn1")
local sign = wait_until(function() return is_shown("AutoPathWnd") and control("AutoPathWnd/EffectImage") end, nil, "the sign")
local first = control("NewPlayerGuide101/Callout")
expect(first.y + first.height / 2 <= sign.y - sign.height / 2, "the callout above the sign")
screenshot("first-step-walking")
screenshot("first-step")

-- Opening the bag first takes its step out of the queue; taking the elder's quest ends the first.
tap_menu("Pakage")
wait_for("Package")
tap("Package/Close")
wait_gone("Package")
local title = wait_until(function() return find_text("Village Elder") end, 5000, "the elder")
tap(title.x, title.y + 60)
-- The dialog that the player reads covers the callout, which lies where its text does.
wait_for("TaskOperationDlg/Confirm")
expect(drawn_at("Tap Elder Rowan") < drawn_at("Welcome, traveller"), "the callout over the quest dialog")
tap("TaskOperationDlg/Confirm")
wait_for_text("Options holds your settings")
expect(not find_text("Your bag holds"), "the bag's step was done already")
screenshot("last-step")
-- A callout that the player has no use for goes with its button, which its words keep clear of; a tap beside it still
-- reaches the world.
local words, dismiss = find_text("Options holds your settings"), control("NewPlayerGuide103/Dismiss")
expect(words.x + words.width / 2 <= dismiss.x - dismiss.width / 2, "the callout's words under its button")
local callout = control("NewPlayerGuide103/Callout")
local before = role()
tap(callout.x - 200, callout.y)
wait_until(function() return role().column ~= before.column or role().row ~= before.row end, 5000, "a walk")
expect(find_text("Options holds your settings"), "the callout gone by a tap on its words")
tap("NewPlayerGuide103/Dismiss")
wait_gone("NewPlayerGuide103")

tap_menu("Options")
tap("GameSet")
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
