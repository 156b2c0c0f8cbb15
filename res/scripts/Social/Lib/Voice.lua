-- Voice messages in the chat: hold the microphone to speak and let go to send; a tap on a voice line plays it, and
-- the lines of a channel that plays voices by itself play as they arrive.

Voice = {}

-- A voice line's parameter: this letter, the clip's key, "@", and its length in seconds.
local MARK = "V"
local LONGEST_SECONDS = 60

-- Every channel that players speak on plays voices by itself, once the chat window stands.
GameEvent.On("MainInterfaceReady", "Voice", function()
    for _, channel in ipairs({ 1, 2, 3, 4, 5, 7 }) do
        CL:SetChatWindowAutoVoiceChat(true, channel)
    end
end)

function Voice.Line(key, milliseconds)
    local seconds = math.max(1, math.min(LONGEST_SECONDS, math.floor(milliseconds / 1000 + 0.5)))
    return string.format("#VOICE<STR:%ds,PARAM:%s%s@%d>#", seconds, MARK, key, seconds)
end

--- The clip key of a voice line's parameter, or nil.
function Voice.KeyOf(param)
    if type(param) ~= "string" or param:sub(1, 1) ~= MARK then
        return nil
    end
    local key = param:sub(2):match("^([^@]+)")
    return key
end

--- Sends the clip once the voice service has it, on the channel that the chat window speaks on.
function Voice.OnRecorded()
    local sent, key, milliseconds = LuaParam[1], LuaParam[2], LuaParam[3]
    if sent and type(key) == "string" and key ~= "" then
        Voice.lastSent = key
        CL:ChatWindowSendMessage(Voice.Line(key, milliseconds or 0), Chat.Near)
    end
end

--- A press starts a recording, and letting go sends it.
function Voice.Bind(button)
    button:On(Widgets.Event.press, function()
        CL:StartRecord("Voice.OnRecorded")
    end)
    button:On(Widgets.Event.release, function()
        if CL:IsRecording() then
            CL:StopRecord()
        end
    end)
    return button
end

-- How a voice is getting on: (0, played) from the cache, (1, true) while it is fetched, (2, success) once fetched.
function PlayVocalProgress()
    Voice.lastProgress = { LuaParam[1], LuaParam[2] }
end

function PlayRecordFinishCallback()
    Voice.lastFinished = LuaParam[1]
end

GameEvent.On("LinkClicked", "Voice", function(window, param)
    local key = window == "" and Voice.KeyOf(param)
    if key then
        CL:PlayRecord(key, "PlayVocalProgress")
    end
end)
