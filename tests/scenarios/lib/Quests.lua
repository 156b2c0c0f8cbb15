-- Steps with the quest windows.

function open_quest_log()
    tap("GameMainBar/Quests")
    wait_for("QuestDlg")
end
