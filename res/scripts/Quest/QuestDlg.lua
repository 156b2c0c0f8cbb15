-- The quest log. Its class makes the list's buttons; the pane on the right is "TaskDisplayArea.lua".

local wnd = Widgets.Window { title = "Quests", titleName = "QuestName", w = 1030, h = 680, nativeClose = true }
wnd:Frame { x = 28, y = Widgets.Top, w = 324, bottom = 92 }
wnd:Frame { x = 362, right = 28, y = Widgets.Top, bottom = 92 }
wnd:Scroll { "QuestList", x = 34, y = 78, w = 312, bottom = 98 }
wnd:Button { "DropQuest", text = "Give up", style = "secondary", x = 40, bottom = 26, visible = false }
wnd:Button { "TraceQuest", text = "Untrack", style = "secondary", x = 200, bottom = 26 }
-- The class shows one of these while the log holds no quest: the first while a quest is on offer, the second when
-- nobody has work.
wnd:RichText {
    "NoQuestLine", text = "No quests yet. People marked with ! have work for you.", x = 44, y = 96, w = 292, h = 90,
    color = Widgets.Color.muted, visible = false,
}
wnd:RichText {
    "NoWorkLine", text = "Nobody has work for you now. Come back when you have grown.", x = 44, y = 96, w = 292,
    h = 90, color = Widgets.Color.muted, visible = false,
}
