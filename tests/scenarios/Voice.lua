-- A voice message: held, spoken and sent; shown as a voice line, played on a tap, and played by itself when another
-- player's voice arrives.

local NEAR = 1
local VOICE = "VoiceBtn"

local function playing()
    return eval("return CL:IsPlayRecording()")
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
-- The clip is encoded and sent by the voice worker, and played by the sound device: each runs on the wall clock.
local key = wait_for_work(function() return eval("return Voice.lastSent") end, "the clip to reach the voice service")
wait_until(function() return (bot_heard("Bob", NEAR) or ""):find("#VOICE<", 1, true) end, nil, "Bob to hear the voice")
wait_until(function() return find_text("2s") end, nil, "the voice line")
screenshot("voice-line")

-- A tap plays it.
tap_text("2s")
wait_for_work(playing, "the voice to play")
wait_for_work(function() return not playing() end, "the voice to end")

-- Bob's voice plays by itself, as every channel that players speak on plays voices.
bot_say("Bob", NEAR, string.format("#VOICE<STR:2s,PARAM:V%s@2>#", key))
wait_for_work(playing, "Bob's voice to play by itself")
