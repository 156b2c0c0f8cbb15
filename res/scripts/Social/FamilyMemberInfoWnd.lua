-- The card of a family member beside the family window.

local wnd = Widgets.Window { title = "Member", w = 340, h = 420, close = "Close", nativeClose = true }
local rows = { "Name", "Level", "Title", "Merit", "Donated", "Victories", "Joined" }
for index, caption in ipairs(rows) do
    local y = Widgets.Top + (index - 1) * 44
    wnd:Label { text = caption, color = Widgets.Color.muted, x = 32, y = y, w = 110, h = 36 }
    wnd:Label { "Edit" .. (index - 1), x = 142, y = y, w = 170, h = 36 }
end
