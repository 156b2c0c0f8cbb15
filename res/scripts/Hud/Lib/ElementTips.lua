-- The tips of the small pictures that a tap explains: a team member's head, a buff and the refine medal. The tip's
-- element tells what it is about in the table `TipParam`.

Import("TipLayout")
Import("Widgets")

local Color = Widgets.Color
local WIDTH = 300
local JOBS = { "Warrior", "Mage", "Taoist" }
-- Fields of the records that the getters below read.
local MEMBER_NAME, MEMBER_LEVEL, MEMBER_JOB = 0, 3, 4
local BUFF_NAME, BUFF_DESCRIPTION = 1, 35
local ATTRIBUTE_NAME = 1
local MEDAL_ATTRIBUTES = 10

--- Lines of text, each a table of the text and its colour, one below the other.
local function Tip(lines)
    return TipLayout.Lines(WIDTH, lines)
end

--- A getter's answer in `LuaRet`, or nil.
local function Read(getter, ...)
    if getter(CL, ...) then
        return LuaRet
    end
end

--- Seconds, minutes and seconds, or hours and minutes.
local function Remaining(seconds)
    if seconds >= 3600 then
        return string.format("%dh %dm", math.floor(seconds / 3600), math.floor(seconds % 3600 / 60))
    elseif seconds >= 60 then
        return string.format("%dm %ds", math.floor(seconds / 60), seconds % 60)
    end
    return string.format("%ds", seconds)
end

function tipLayoutFunctionTeamHead()
    local guid = TipParam.ROLEGUID or "0"
    local name = Read(CL.GetTeamPropByPlayerGUID, guid, MEMBER_NAME)
    if not name then
        return Tip { { "This player has left the team.", Color.muted } }
    end
    local level = Read(CL.GetTeamPropByPlayerGUID, guid, MEMBER_LEVEL) or 0
    local job = JOBS[Read(CL.GetTeamPropByPlayerGUID, guid, MEMBER_JOB)] or "Adventurer"
    return Tip {
        { name, Color.gold },
        { "Level " .. level .. " " .. job },
    }
end

function tipLayoutFunctionBuff()
    local id = tonumber(TipParam.BUFFID) or 0
    local name = Read(CL.GetBuffProp, id, BUFF_NAME)
    if not name then
        return ""
    end
    local seconds = tonumber(TipParam.BUFFLEFTTIME) or -1
    local description = (Read(CL.GetBuffProp, id, BUFF_DESCRIPTION) or ""):gsub("\\n", "\n")
    local lines = { { name, Color.gold } }
    if description ~= "" then
        lines[#lines + 1] = { description }
    end
    if seconds < 0 then
        lines[#lines + 1] = { "Lasts until it is removed", Color.muted }
    else
        lines[#lines + 1] = { "Time left: " .. Remaining(seconds), Color.muted }
    end
    return Tip(lines)
end

function tipLayoutFunctionMedal()
    local level = tonumber(TipParam.LEVEL) or 0
    local lines = { { "Refine medal, level " .. level, Color.gold } }
    for number = 1, MEDAL_ATTRIBUTES do
        local attribute = tonumber(TipParam["ATT" .. number]) or 0
        local value = tonumber(TipParam["ATTVALUE" .. number]) or 0
        local name = attribute ~= 0 and Read(CL.GetAttrProp, attribute, ATTRIBUTE_NAME)
        if name and value ~= 0 then
            lines[#lines + 1] = { string.format("%s %+d", name, value), Color.good }
        end
    end
    if #lines == 1 then
        lines[#lines + 1] = { "Refine every worn piece to raise the medal.", Color.muted }
    end
    return Tip(lines)
end
