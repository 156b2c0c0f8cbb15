-- The starter chain by hand: talk, kill, then collect on the second map and choose a reward. Only the tracker leads.

quick_enter{name = "Ann", job = 1}
local FAR = 180000

local function follow_tracker()
    wait(600) -- links rest for half a second
    tap("TaskWindow/singleBtn1")
end

local function press_when_there(button, picture)
    wait_for("TaskOperationDlg/" .. button, FAR)
    screenshot(picture)
    tap("TaskOperationDlg/" .. button)
end

local function wait_for_tracker(text)
    wait_until(function() return text_of("singleEdit1"):find(text, 1, true) end, FAR, text)
end

wait_for_tracker("(New)")
screenshot("offer-in-tracker")
follow_tracker()
press_when_there("Confirm", "offer")

wait_for_tracker("Talk to Borin")
follow_tracker()
press_when_there("Finish", "hand-in")
press_when_there("Confirm", "second-offer")

wait_for_tracker("(0/3)")
follow_tracker()
wait_for_tracker("Return to Borin")
follow_tracker()
press_when_there("Finish", "second-hand-in")
press_when_there("Confirm", "third-offer")

wait_for_tracker("Moonleaf (0/2)")
open_quest_log()
screenshot("log")
tap("QuestDlg/Close")
follow_tracker()
wait_for_tracker("Spiders (1/2)")
screenshot("forest")
wait_for_tracker("Ranger Ash")

follow_tracker()
wait_for("TaskOperationDlg/Finish", FAR)
tap("TaskOperationDlg/Item8")
wait_for("GUITipPanel")
press("Escape")
wait_gone("GUITipPanel")
press_when_there("Finish", "choice")
wait_for("TaskWindow/NoQuest")
expect_equal(server("count", "Ann", "ember_staff"), "1", "the chosen reward")
expect_equal(server("count", "Ann", "warden_sword"), "0", "the other reward")
screenshot("end")

-- The log after the chain says that nobody has work left.
open_quest_log()
wait_for("QuestDlg/NoWorkLine")
expect(find_text("Nobody has work for you now") and not is_shown("QuestDlg/NoQuestLine"), "the empty log's line")
screenshot("empty-log")
tap("QuestDlg/Close")
