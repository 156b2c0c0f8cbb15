-- The quest log: a quest outlasts a restart, leaves the tracker, is given up, taken again and walked to.

local function take_first_quest()
    wait_for_text("(New)")
    wait(600)
    tap("TaskWindow/singleBtn1")
    wait_for("TaskOperationDlg/Confirm", 30000)
    tap("TaskOperationDlg/Confirm")
    wait_for_text("(Ready)")
end

quick_enter{name = "Ann"}
take_first_quest()
open_quest_log()
tap("QuestDlg/TraceQuest")
wait_for("TaskWindow/NoQuest")

restart()
quick_enter{name = "Ann"}
open_quest_log()
wait_for("QuestDlg/QuestBtn0")
expect(is_shown("TaskWindow/NoQuest"), "the quest to stay off the tracker")
-- Off the tracker, the quest keeps its name in the log.
local row, ready = control("QuestDlg/QuestBtn0"), find_text("(Ready)")
expect(ready and math.abs(ready.y - row.y) < row.height / 2, "the quest's name drawn in its row")
screenshot("untracked")
tap("QuestDlg/DropQuest")
wait_gone("QuestDlg/QuestBtn0")
-- The log asks nothing before giving a quest up, so the chat says which one went.
wait_for_system_line("You give up A Word with the Smith.")
wait_for("QuestDlg/NoQuestLine")
tap("QuestDlg/Close")

take_first_quest()
open_quest_log()
wait(600)
tap("QuestDlg/goForTask")
tap("QuestDlg/Close")
wait_for("TaskOperationDlg/Finish", 30000)
