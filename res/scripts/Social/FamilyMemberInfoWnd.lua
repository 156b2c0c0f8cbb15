-- The card of a family member beside the family window.

local wnd = Widgets.Window { title = "Member", w = 340, h = 420, close = "Close", nativeClose = true }
-- The level names its unit itself ("12 lv"), so its row has no caption to say it twice.
local rows = { "Name", false, "Title", "Merit", "Donated", "Victories", "Joined" }
for index, caption in ipairs(rows) do
    local y = Widgets.Top + (index - 1) * 44
    if caption then
        wnd:Label { text = caption, color = Widgets.Color.muted, x = 32, y = y, w = 110, h = 36 }
    end
    wnd:Label { "Edit" .. (index - 1), x = caption and 142 or 32, y = y, w = caption and 170 or 280, h = 36 }
end
