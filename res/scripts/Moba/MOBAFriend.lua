-- The lobby's friends and blocked players, and a field to add a friend by name.

local ROWS = 8
local wnd = Widgets.Window { title = "Friends", w = 520, h = 600 }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 110 }
local rows = {}
for row = 1, ROWS do
    rows[row] = wnd:Label { "Friend" .. row, text = "", x = 44, right = 44, y = Widgets.Top + row * 44 - 24 }
end
wnd:Label { "NoFriends", text = "No friends yet.", x = 44, y = Widgets.Top + 20, w = 300, color = Widgets.Color.muted }
local name = wnd:Edit { "FriendName", text = "", x = 28, bottom = 34, w = 280 }
wnd:Button { "AddFriend", text = "Add", right = 28, bottom = 26, onTap = function() CL:LogicAddFriend(name:GetText()) end }

local NAME, STATE = 4, 3

local function Refresh()
    if not wnd:IsOpen() then
        return
    end
    local entries = {}
    if CL:GetMOBAFriendList() then
        for _, entry in ipairs(LuaRet) do
            entries[#entries + 1] = entry[NAME] .. (entry[STATE] ~= 0 and "  (online)" or "")
        end
    end
    if CL:GetMOBABlackList() then
        for _, entry in ipairs(LuaRet) do
            entries[#entries + 1] = entry[NAME] .. "  (blocked)"
        end
    end
    for row = 1, ROWS do
        rows[row]:SetText(entries[row] or "")
    end
    wnd:Find("NoFriends"):Show(#entries == 0)
end

GameEvent.On("FriendUpdated", "MOBAFriend", Refresh)
Refresh()
