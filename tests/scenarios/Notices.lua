-- What the world tells a player unasked: a notice across the top of the screen, on command and every few minutes; the
-- bar of a timed gathering, which a step spoils; and the reminder to rest after an hour in the world.

quick_enter { name = "Crier" }
eval("CL:SetPlayerAutoQuest(0)") -- or the player would set out on the first quest
tap("NewPlayerGuide101/Dismiss")
wait_gone("NewPlayerGuide101")

local function top_notice_shown()
    return is_shown("SysAnnWindow")
end

-- A notice from a command crosses the top of the screen as often as it was sent for, and goes. A passer-by is chosen,
-- so that the target's panel shows too.
local bob = bot_enter("Bob")
wait_until(function() return role(bob) end, nil, "Bob")
tap(role(bob))
wait_for("OtherRoleHeadInfo")
server("notice", "The practice world restarts at midnight.", "2")
wait_until(top_notice_shown, 3000, "the notice")
wait_for_text("The practice world restarts at midnight.")
-- It runs at the top of the screen, under the plates of the interface, so that the player's name, the target's and the
-- lock stay readable.
local banner = control("SysAnnWindow")
expect_equal(banner.y - banner.height / 2, 2, "the notice's top")
for _, plate in ipairs { "PlayerHeaderInfo", "OtherRoleHeadInfo", "DefendIcon" } do
    expect(banner.level < control(plate).level, "the notice under " .. plate)
end
wait(9000) -- on its way under the target's panel
screenshot("notice-under-panels")
-- The windows that the player opens meanwhile cover it.
open_package()
expect(control("SysAnnWindow").level <= control("Package").level, "the bag over the notice")
wait(20000) -- on its way across
screenshot("notice")
tap("Package/Close")
wait_gone("Package")
wait_until(function() return not top_notice_shown() end, 120000, "the notice gone")

-- The world's own notices come every five minutes.
server("notices", "on")
wait(4 * 60000)
expect(not top_notice_shown(), "no notice before its time")
wait_until(top_notice_shown, 2 * 60000, "the notice of the schedule")
wait_for_text("Elder Rowan in Willow Village has work for newcomers.")
wait(25000)
screenshot("timed-notice")
server("notices", "off")
wait_until(function() return not top_notice_shown() end, 150000, "the timed notice gone")

-- Gathering fills a bar for three seconds, then the dew is in the bag.
local function choose(label)
    wait_for_text(label)
    wait(600) -- the talk rests for half a second after a tap
    tap_text(label)
end
place("Crier", "forest", 11, 37)
eval(("CL:AutoFindPathByNPCKeyName(%q, 0)"):format("ranger"))
wait_for("NpcTalk")
choose("Gather morning dew")
wait_until(function() return is_shown("ProgressBar") end, 3000, "the bar")
expect_equal(text_of("ProgressBar/ProgressText"), "Gathering morning dew")
wait(1500)
screenshot("gathering")
wait_gone("ProgressBar", 3000)
expect_equal(server("count", "Crier", "morning_dew"), "1", "the dew gathered")
wait_for_text("You gather Morning Dew.")

-- A step away spoils it, and the bar goes at once.
eval(("CL:AutoFindPathByNPCKeyName(%q, 0)"):format("ranger"))
choose("Gather morning dew")
wait_until(function() return is_shown("ProgressBar") end, 3000, "the bar again")
local started = now()
travel("forest", 11, 39)
wait_gone("ProgressBar", 3000)
expect(now() - started < 2500, "the bar went before its time")
wait(3000)
expect_equal(server("count", "Crier", "morning_dew"), "1", "no dew for a spoilt gathering")

-- After a full hour in the world the reminder to rest comes, and a second one takes the place of the first.
server("playtime", "Crier", "60")
wait_for("FangChenMi", 3000)
wait_for_text("Time for a rest")
screenshot("reminder")
server("playtime", "Crier", "120")
wait(1000)
-- Taking the break asks first whether to leave the world. No earlier reminder stays behind.
tap("FangChenMi/Leave")
wait_gone("FangChenMi")
wait_for("LeaveGame")
tap("LeaveGame/Stay")
wait_gone("LeaveGame")
server("playtime", "Crier", "180")
wait_for("FangChenMi", 3000)
tap("FangChenMi/PlayOn")
wait_gone("FangChenMi")
