-- Steps with the quest windows.

function open_quest_log()
    tap_menu("Quests")
    wait_for("QuestDlg")
end
