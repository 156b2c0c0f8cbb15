-- The room page of the lobby: the two camps with their members, the three characters, and the buttons to take a
-- seat, get ready and leave. A seat's position is the character that the player leads.

local SEATS = 3
local lobby = Widgets.Root {}
local page = lobby:Group { "RoomUI", x = "center", y = 84, w = 1000, bottom = 0, visible = false }
MOBALobby.pages.RoomUI = page

page:Frame { skin = Skin.Panel, bottom = 24 }
local title = page:Heading { "RoomTitle", text = "", x = 24, y = 16, w = 600 }
local status = page:Label { "RoomStatus", text = "", x = 24, y = 52, w = 600, color = Widgets.Color.muted }

-- The character that we lead, kept while the lobby closes for a match.
local chara = CL:GetMOBASelectCharaInfo() and LuaRet[1] or 1
local ownCamp = nil  -- the camp that we sit in
local seats = {}
for camp = 1, 2 do
    local column = page:Group { x = 24 + (camp - 1) * 480, y = 92, w = 472, h = 300 }
    column:Frame { skin = Skin.Card }
    column:Heading { text = MOBALobby.Camps[camp], x = 20, y = 12 }
    seats[camp] = {}
    for seat = 1, SEATS do
        seats[camp][seat] = column:Label { "Seat" .. camp .. "_" .. seat, text = "", x = 20, y = 28 + seat * 56, right = 20 }
    end
    column:Button {
        "JoinCamp" .. camp, text = "Join", x = "center", bottom = 16,
        onTap = function()
            CL:MOBARoomChangeCamAndPos(camp, chara, "MOBARoom", "MOBARoom.AfterChangeCamp")
        end,
    }
end

local waitingLine = page:Label { "RoomWaiting", text = "", x = 24, y = 404, right = 24, color = Widgets.Color.muted }

local charaButtons = {}
page:Label { text = "Character", x = 24, bottom = 104, w = 120 }
for index, name in ipairs(MOBALobby.Charas) do
    charaButtons[index] = page:Button {
        "Chara" .. index, text = name, style = "secondary", x = 150 + (index - 1) * 180, bottom = 96,
        onTap = function()
            if CL:GetMOBAPlayerSelfInfo() then
                CL:SetMOBASelectCharaSkin(LuaRet[1], index, 0, 0)
            end
        end,
    }
end
-- Only a member with a seat can get ready: the button waits for one.
local ready = page:Button {
    "Ready", text = "Ready", style = "green", right = 200, bottom = 40, enabled = false,
    onTap = function() CL:SendMOBARoomMemberReady("MOBARoom", "MOBARoom.UpdateReadyState") end,
}
page:Button {
    "LeaveRoom", text = "Leave", style = "secondary", right = 24, bottom = 40,
    onTap = function() CL:ExitMOBARoom("MOBALobby", "MOBALobby.ShowMainUI") end,
}

local function MarkChara()
    for index, button in ipairs(charaButtons) do
        button:SetText((index == chara and "> " or "") .. MOBALobby.Charas[index])
    end
end

function MOBARoom.Open(room, name)
    title:SetText(name and name ~= "" and name or ("Room " .. room))
    status:SetText("Pick a camp and a character, then get ready.")
    ownCamp = nil
    ready:Enable(false)
    MOBALobby.ShowPage("RoomUI")
    CL:GetMobaRoomMemberList(room, "MOBARoom", "MOBARoom.EnterRoomUpdate")
end

--- The members: {name, camp, character, ready, seated, guid, position}; and whether we sit in camp 1 or 2.
function MOBARoom.EnterRoomUpdate()
    if not page:IsOpen() then
        return
    end
    -- Back in the lobby after a match, whose members the server names again: we come back to our seat in the room.
    if not GUI:WndGetVisible(page.handle) then
        if not (LuaParam[2] or LuaParam[3]) then
            return
        end
        title:SetText(MOBALobby.roomName and MOBALobby.roomName ~= "" and MOBALobby.roomName or "Room")
        MOBALobby.ShowPage("RoomUI")
    end
    local F = MOBALobby.Member
    local filled = { 0, 0 }
    for camp = 1, 2 do
        for seat = 1, SEATS do
            seats[camp][seat]:SetText("(free)")
        end
    end
    local waiting = {}
    local ownName = CL:GetMOBAPlayerSelfInfo() and LuaRet[4]
    local ownReady = false
    for _, member in ipairs(LuaParam[1] or {}) do
        local camp = member[F.camp]
        if member[F.name] == ownName and member[F.ready] ~= 0 then
            ownReady = true
        end
        if member[F.seated] == 0 then
            waiting[#waiting + 1] = member[F.name]
        end
        if member[F.seated] ~= 0 and seats[camp] and filled[camp] < SEATS then
            filled[camp] = filled[camp] + 1
            local line = member[F.name] .. "  " .. (MOBALobby.Charas[member[F.chara]] or "")
            seats[camp][filled[camp]]:SetText(line .. (member[F.ready] ~= 0 and "  (ready)" or ""))
        end
    end
    waitingLine:SetText(#waiting > 0 and ("Without a seat: " .. table.concat(waiting, ", ")) or "")
    ownCamp = LuaParam[2] and 1 or LuaParam[3] and 2 or nil
    -- Ready waits for a seat, and is grey while we are ready: after a match everyone gets ready again.
    ready:Enable(ownCamp ~= nil and not ownReady)
    if ownCamp then
        status:SetText("You sit in the " .. (LuaParam[2] and MOBALobby.Camps[1] or MOBALobby.Camps[2]) .. ".")
    end
end

function MOBARoom.AfterChangeCamp() end

--- Our own ready mark (3), a member's (by GUID text) or a whole camp's (1 or 2), with its state.
function MOBARoom.UpdateReadyState()
    if not page:IsOpen() then
        return
    end
    local camp = MOBALobby.Camps[LuaParam[1]]
    if LuaParam[1] == 3 then
        ready:Enable(false)
        status:SetText("Ready. The match starts when everyone is.")
    elseif camp and LuaParam[2] == 1 then
        status:SetText("The " .. camp:lower() .. " is ready.")
    end
end

function MOBARoom.AfterChangeRoomInfoWnd()
    if page:IsOpen() and type(LuaParam[1]) == "string" then
        title:SetText(LuaParam[1])
    end
end

function MOBARoom.AfterChangeSkin()
    local before = chara
    chara = CL:GetMOBASelectCharaInfo() and LuaRet[1] or chara
    MarkChara()
    -- Seated, we lead the new character from our seat.
    if ownCamp and chara ~= before and page:IsOpen() then
        CL:MOBARoomChangeCamAndPos(ownCamp, chara, "MOBARoom", "MOBARoom.AfterChangeCamp")
    end
end

MarkChara()
