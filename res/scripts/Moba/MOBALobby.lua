-- The lobby's main page: the rooms, with a new room's name and the buttons to make it or to go in, the lobby's
-- chat, and the ways to the friends, the chat window, the options and back to the login.

local ROWS = 6
local CHAT_LINES = 6

-- Over the hall of the role screens, which hides the world behind the lobby.
local lobby = LoginScreens.Open(Login.Hall)
lobby:Image { image = Skin.TitleBar, x = "center", y = 20 }
lobby:Label { text = "Arena lobby", x = "center", y = 20, w = 380, h = 48, align = "center", font = "large", color = Widgets.Color.heading }
lobby:Button { "Back", text = "Back", style = "secondary", x = 32, y = 18 }
lobby:Button { "EnterGame", text = "Arena", style = "secondary", right = 32, y = 18, visible = false }

local page = lobby:Group { "LobbyMainUI", x = 0, y = 84, w = lobby.w, bottom = 0 }
MOBALobby.pages = { LobbyMainUI = page }

local rooms = page:Group { x = 32, y = 0, w = 600, bottom = 24 }
rooms:Frame { skin = Skin.Panel }
rooms:Heading { text = "Rooms", x = 24, y = 16 }
local rows, listed, selected = {}, {}, nil
local enter, none

local function ShowSelection()
    for row, line in ipairs(rows) do
        line.mark:Show(listed[row] ~= nil and listed[row][MOBALobby.Room.id] == selected)
    end
    enter:Enable(selected ~= nil)
end

-- A row is as wide as the list, so that a long name has room: a card that takes the tap, with its line on it.
for row = 1, ROWS do
    local card = rooms:Group {
        "Room" .. row, x = 24, y = 16 + row * 56, w = 552, h = 48, solid = true,
        onTap = function()
            selected = listed[row] and listed[row][MOBALobby.Room.id]
            ShowSelection()
        end,
    }
    card:Frame { skin = Skin.Card }
    rows[row] = {
        card = card,
        mark = card:Frame { skin = Skin.Selection, visible = false },
        line = card:Label { "RoomLine" .. row, text = "", x = 16, y = 9, right = 16, h = 30 },
    }
end
none = rooms:Label { "NoRooms", text = "No room is open. Make one below.", x = 24, y = 80, w = 552, color = Widgets.Color.muted }

page:Label { text = "Room name", x = 64, bottom = 112, w = 140 }
local roomName = page:Edit { "RoomName", text = "", x = 204, bottom = 108, w = 260 }
page:Button {
    "CreateRoom", text = "New room", x = 64, bottom = 48,
    onTap = function()
        MOBALobby.roomName = roomName:GetText()
        CL:CreateMOBARoom(MOBALobby.roomName, 1, 1, 0, "", "MOBALobby", "MOBALobby.OnEnterRoom")
    end,
}
enter = page:Button {
    "EnterRoom", text = "Enter", x = 300, bottom = 48, enabled = false,
    onTap = function()
        if selected then
            for _, room in ipairs(listed) do
                MOBALobby.roomName = room[MOBALobby.Room.id] == selected and room[MOBALobby.Room.name] or MOBALobby.roomName
            end
            CL:EnterMOBARoom(selected, "", "MOBALobby", "MOBALobby.OnEnterRoom")
        end
    end,
}

local side = page:Group { x = 656, y = 0, right = 32, bottom = 24 }
side:Frame { skin = Skin.Panel }
side:Heading { text = "Lobby chat", x = 24, y = 16 }
local lines = {}
for line = 1, CHAT_LINES do
    lines[line] = side:Label { "LobbyChat" .. line, text = "", x = 24, y = 40 + line * 34, right = 24 }
end
side:Button { "OpenChat", text = "Chat", x = 24, bottom = 92, onTap = function() CL:ShowMOBALobbyChatWindow(true) end }
side:Button { "OpenFriends", text = "Friends", right = 24, bottom = 92, onTap = function() CL:ShowMOBAFriendUI(true) end }
side:Button { "OpenOptions", text = "Options", style = "secondary", x = "center", bottom = 28, onTap = function() MOBALobby.ShowPage("OptionUI") end }

local shown = {}

--- A line of the lobby: {text, sender, channel, portrait}.
function MOBALobby.AddChatContent(line)
    if not page:IsOpen() then
        return
    end
    -- News, such as the family wars, has no sender.
    table.insert(shown, line[2] ~= "" and (line[2] .. ": " .. line[1]) or line[1])
    while #shown > CHAT_LINES do
        table.remove(shown, 1)
    end
    for row = 1, CHAT_LINES do
        lines[row]:SetText(shown[row] or "")
    end
end

function MOBALobby.GetRoomList()
    if not page:IsOpen() then
        return
    end
    listed = {}
    for _, room in ipairs(LuaParam[1] or {}) do
        listed[#listed + 1] = room
    end
    local F = MOBALobby.Room
    for row, line in ipairs(rows) do
        local room = listed[row]
        line.card:Show(room ~= nil)
        if room then
            local state = room[F.playing] ~= 0 and "in a match" or (room[F.members] .. " / " .. room[F.capacity])
            line.line:SetText(room[F.name] .. "   " .. state)
        end
    end
    none:Show(#listed == 0)
    ShowSelection()
end

function MOBALobby.ShowMainUI()
    selected = nil
    MOBALobby.ShowPage("LobbyMainUI")
    CL:GetMOBARoomList("MOBALobby", "MOBALobby.GetRoomList")
end

function MOBALobby.OnEnterRoom()
    local room = LuaParam[1]
    if room and room ~= 0 then
        MOBARoom.Open(room, MOBALobby.roomName)
    end
end

for _, line in ipairs(rows) do
    line.card:Show(false)
end
CL:GetMOBARoomList("MOBALobby", "MOBALobby.GetRoomList")
