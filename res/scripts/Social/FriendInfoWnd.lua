-- The card of one listed player, beside the friend window. Its class writes the captions and the details.

local wnd = Widgets.Window { title = "Player", w = 380, h = 560, close = "CloseBtn" }

wnd:Image { image = Skin.Slot, x = 28, y = Widgets.Top, w = 96, h = 96 }
wnd:Image { "Avatar", x = 32, y = Widgets.Top + 4, w = 88, h = 88 }
wnd:Label { "Name", color = Widgets.Color.heading, x = 140, y = Widgets.Top + 4, right = 28, h = 30 }
wnd:Label { "Sex", x = 140, y = Widgets.Top + 36, right = 28, h = 26 }
wnd:Label { "Profession", x = 140, y = Widgets.Top + 64, right = 28, h = 26 }

local ROWS = {
    { "FamilyS", "FamilyEdit" }, { "TitleS", "TitleEdit" }, { "IsOnlineS", "IsOnlineEdit" },
    { "MapS", "MapEdit" }, { "TeamS", "TeamEdit" },
}
local y = Widgets.Top + 112
wnd:Frame { x = 28, y = y - 8, right = 28, h = #ROWS * 40 + 16 }
for _, row in ipairs(ROWS) do
    wnd:Label { row[1], color = Widgets.Color.muted, x = 40, y = y, w = 110, h = 34 }
    wnd:Label { row[2], x = 156, y = y, right = 40, h = 34 }
    y = y + 40
end
-- Kept for what the server may one day send.
wnd:Label { "MoodEdit", visible = false, x = 40, y = y, w = 10, h = 10 }
wnd:Label { "RelationRateEdit", visible = false, x = 40, y = y, w = 10, h = 10 }

wnd:Button { "ChatBtn", text = "Letter", style = "secondary", size = "small", x = 28, bottom = 28 }
wnd:Button { "PrivateChatBtn", text = "Whisper", size = "small", right = 28, bottom = 28 }
