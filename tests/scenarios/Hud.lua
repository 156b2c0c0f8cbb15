-- The head-up display: the own numbers, a target, a buff, the mini-map, revival, and a second role.

local function wait_for_label(path, text)
    wait_until(function() return text_of(path) == text end, nil, path .. " to read " .. text)
end

local function position()
    local x, y = text_of("LittleMap/PlayerPos"):match("(%d+),(%d+)")
    return tonumber(x), tonumber(y)
end

enter_world { name = "Arden", job = 1 }
server("clear_monsters", "village")
server("place", "Arden", "village", 30, 30)
server("exp", "Arden", 12)
wait_for_label("LittleMap/PlayerPos", "30,30")
expect_equal(text_of("PlayerHeaderInfo/PlayerName"), "Arden")
expect_equal(text_of("LittleMap/ZoneInfo"), "Wilds")
expect(text_of("ExpText"):match("^12 / %d+$"), "the experience")

-- The network's delay under the mini-map reads as one: its caption stands just before it, on its line. Before a step on
-- this map was answered there is no figure yet.
wait_until(function() return (text_of("DownLoadWnd/NetSituation") or ""):match("^[%d-]+ ms$") end, nil, "the delay")
local delay, caption = find_text(text_of("DownLoadWnd/NetSituation")), find_text("Ping")
expect(caption, "the delay's caption")
expect(math.abs(caption.y - delay.y) <= 2, "the caption on the delay's line")
local gap = (delay.x - delay.width / 2) - (caption.x + caption.width / 2)
expect(gap >= 0 and gap <= 12, "the caption just before the delay, " .. gap .. " px apart")
-- Both on a plate, over the names of the world that pass beneath.
local plate = control("DownLoadWnd/NetPlate")
expect(plate and plate.shown, "the delay's plate")
expect(plate.x - plate.width / 2 <= caption.x - caption.width / 2 and plate.x + plate.width / 2 >= delay.x + delay.width / 2,
    "the plate under caption and delay")

-- The features wait in the menu beside the mini-map, which closes again.
tap("MenuWnd/MenuToggle")
wait_for("MenuWnd/MenuPanel/Quests")
screenshot("menu")
tap("MenuWnd/MenuToggle")
wait_gone("MenuWnd/MenuPanel")

-- Leaving peace comes with a warning first, which can keep the peace, until the player has read it for good.
tap("AttackMode")
wait_for("PKNotic/Btn")
screenshot("pk-warning")
expect_equal(text_of("AttackMode"), "Peace")
tap("PKNotic/Cancel")
wait_gone("PKNotic")
wait(300)
expect_equal(text_of("AttackMode"), "Peace")
tap("AttackMode")
wait_for("PKNotic/Btn")
tap("PKNotic/Btn")
wait_gone("PKNotic")
wait_for_label("AttackMode", "Free PK")
tap("AttackMode")
wait_for_label("AttackMode", "Peace")
tap("AttackMode")
wait_for_label("AttackMode", "Free PK")
wait(300)
expect(not is_shown("PKNotic"), "the warning once read")
tap("AttackMode")
wait_for_label("AttackMode", "Peace")

-- A buff counts down.
server("buff", "Arden", "might", 40000)
wait_for_label("BuffButton", "Buffs: 1")
tap("BuffButton")
wait_for_label("BuffTime1", "38S")
screenshot("buffs")
wait_for_label("BuffTime1", "30S")
tap("BuffButton")
wait_gone("MobileBuffPanel")

-- A target shows its panel, which goes with it.
local boar = server("spawn", "boar", "village", 32, 30)
server("buff", boar, "magic_shield", 60000)
wait(100)
local screen = control("GameMainInterface")
tap(screen.x + 128, screen.y - 20)
wait_for("OtherRoleHeadInfo/BuffInfo0")

-- A tap on the target's buff tells what it does.
tap("OtherRoleHeadInfo/BuffInfo0/BuffImage")
wait_until(function() return find_text("Blows do a third less harm.") end, nil, "the buff's tip")
local left = find_text("Time left: ")
expect(find_text("Magic Shield") and left and left.text:match("^Time left: [1-5]%d?[ms]"), "the buff's name and time")
screenshot("buff-tip")
tap(1200, 680)
wait_gone("GUITipPanel")
wait(1500)
screenshot("target")
server("hurt", boar, 100000)
wait_gone("OtherRoleHeadInfo")

-- The mini-map has 8 pixels to a cell across, and 4 down.
wait(1000)
local x, y = position()
local map = control("LittleMap/MapImage")
tap(map.x - 40, map.y + 12)
wait_for_label("LittleMap/PlayerPos", (x - 5) .. "," .. (y + 3))
tap("ShowLittleMap")
wait_until(function() return text_of("MapName"):find("(" .. (x - 5) .. " " .. (y + 3) .. ")", 1, true) end)
tap("ShowLittleMap")

server("hurt", "Arden", 100000)
wait_for("Revival")
-- The first steps' hint, still waiting for its quest, stays clear of the offer.
local offer, hint = control("Revival/GUI_2"), control("NewPlayerGuide101/Callout")
expect(hint and hint.shown, "the hint of the first step")
expect(hint.y - hint.height / 2 >= offer.y + offer.height / 2, "the hint below the offer of revival")
screenshot("fallen")
-- Enter answers the offer, as a tap on Revive does.
press("Enter")
wait_gone("Revival")
wait_for_label("LittleMap/ZoneInfo", "Safe zone")
server("place", "Arden", "village", 30, 30)
wait_for_label("LittleMap/ZoneInfo", "Wilds")
server("hurt", "Arden", 100000)
wait_for("Revival")
tap("Revival/Revive")
wait_gone("Revival")
wait_for_label("LittleMap/ZoneInfo", "Safe zone")

-- Nothing of the first role is left for the second.
server("buff", "Arden", "might")
server("exp", "Arden", 5000)
wait_for_label("BuffButton", "Buffs: 1")
tap_menu("Leave")
screenshot("leaving")
tap("LeaveGame/Confirm")
wait_gone("GameMainInterface")
wait_for_label("SelectRole/PlayerName0", "Arden")
wait_for_roles()
enter_world { name = "Mira", job = 2, gender = 2 }
wait_for_label("PlayerHeaderInfo/PlayerName", "Mira")
expect_equal(text_of("PlayerLevel"), "1")
expect_equal(text_of("BuffButton"), "Buffs: 0")
expect(text_of("ExpText"):match("^0 / "), "no experience")
screenshot("second-role")

-- The offer of revival goes with the world, however that is left.
server("hurt", "Mira", 100000)
wait_for("Revival")
server("kick", "tester")
tap("MessageBox_OK")
wait_gone("GameMainInterface")
wait_gone("Revival")
