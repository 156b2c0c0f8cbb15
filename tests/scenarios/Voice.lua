-- A voice message: held, spoken and sent; shown as a voice line, played on a tap, and played by itself when another
-- player's voice arrives.

local NEAR = 1
local VOICE = "VoiceBtn"

local function playing()
    return eval("return CL:IsPlayRecording()")
end

-- The sound device plays on the wall clock, which runs slower than the scenario's: the frames go on until the wall
-- clock has passed the limit.
local function wait_on_sound_clock(condition, limit, what)
    local deadline = sound_clock() + limit
    while not condition() do
        if sound_clock() >= deadline then
            error(string.format("waited %d ms of the wall clock in vain for %s", limit, what), 2)
        end
        frames(1)
    end
end

use_test_microphone()
quick_enter()
bot_enter("Bob", { job = 2 })
tap("ChatWindowEXHide/ChatContentRE")
wait_for(VOICE)

-- Hold the microphone, speak, let go.
local button = control(VOICE)
touch_down(button.x, button.y)
wait(200)
speak_tone(440, 1600)
wait(900)
touch_up(button.x, button.y)
local key = wait_until(function() return eval("return Voice.lastSent") end, 20000, "the clip to reach the voice service")
wait_until(function() return (bot_heard("Bob", NEAR) or ""):find("#VOICE<", 1, true) end, nil, "Bob to hear the voice")
wait_until(function() return find_text("2s") end, nil, "the voice line")
screenshot("voice-line")

-- A tap plays it.
tap_text("2s")
wait_until(playing, nil, "the voice to play")
wait_on_sound_clock(function() return not playing() end, 60000, "the voice to end") -- a hang, on any machine

-- Bob's voice plays by itself, as every channel that players speak on plays voices.
bot_say("Bob", NEAR, string.format("#VOICE<STR:2s,PARAM:V%s@2>#", key))
wait_until(playing, nil, "Bob's voice to play by itself")
