-- The classic chat: plain lines, and a column of buttons that hide and show the channels.

local wnd = Chat.BuildPanel()

local FILTERS = {
    { "AllChannel", "All" },
    { "CurrentChannel", "Near" },
    { "PrivateChannel", "Tell" },
    { "FamilyChannel", "Family" },
    { "WorldChannle", "Map" },
    { "TeamChannel", "Team" },
}
for index, filter in ipairs(FILTERS) do
    wnd:Button { filter[1], text = filter[2], style = "secondary", size = "small", y = 28 + 46 * index }
end

-- The client puts the column this far from a point 402 left of the screen's width.
LuaGlobal.ChatChannelXOffset = Chat.ColumnX - (Widgets.Screen().w - 402)
