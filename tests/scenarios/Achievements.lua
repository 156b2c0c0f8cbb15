-- Achievements earned by a level and by a kill, their window with its progress and a claimed reward, and the list of
-- activities with one joined.

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 30, 30)

local function gold()
    return tonumber(server("gold", "Ann"))
end

-- Level 5 earns "First Steps", which the chat announces.
server("set", "Ann", "level", 5)
-- Its link in the chat opens the window at it.
wait_for_text("First Steps")
tap_text("First Steps")
wait_for("AchieveWnd")
wait_until(function() return text_of("AchieveWnd/AllTypeProcRto") == "1/4" end, nil, "one of four finished")
expect_equal(text_of("AchieveWnd/TypeNameED"), "Growth")
expect_equal(text_of("AchieveWnd/AchieveNameED"), "First Steps", "whose goal and rewards are shown")
expect_equal(text_of("AchieveWnd/ExpAwardED"), "100")
expect_equal(text_of("AchieveWnd/GoldAwardED"), "200")
expect_equal(text_of("AchieveWnd/ItemNum0"), "×5")
-- The reward's count and name keep clear of the next slot.
local next_slot = control("AchieveWnd/Item1")
for _, caption in ipairs{"×5", "Health Potion"} do
    local label = wait_until(function() return find_text(caption) end, nil, caption)
    expect(label.x + label.width / 2 + 8 <= next_slot.x - next_slot.width / 2, caption .. " reaching the next slot")
end
-- A reward of 0 is none, and the count stands once, beside the slot rather than on it too.
expect(not is_shown("AchieveWnd/BindGoldAwardED") and not find_text("Bound gold"), "no bound gold of 0")
expect(not eval("return GUI:ItemCtrlIsShowItemCount(" .. control("AchieveWnd/Item0").handle .. ")"),
    "the slot's own count beside the ×5")
-- The reward row lines up with the slots: each amount's caption starts over a slot, and its number ends before the
-- next one.
for k, amount in ipairs{ { "Experience", "ExpAwardED" }, { "Gold", "GoldAwardED" } } do
    local caption, slot, next = find_text(amount[1]), control("AchieveWnd/Item" .. k - 1), control("AchieveWnd/Item" .. k)
    local value = find_text(text_of("AchieveWnd/" .. amount[2]))
    expect(math.abs((caption.x - caption.width / 2) - (slot.x - slot.width / 2)) <= 2, amount[1] .. " over its slot")
    expect(value.x + value.width / 2 < next.x - next.width / 2, amount[1] .. "'s number reaching the next slot")
end
wait_until(function() return find_text("First Steps (to claim)") end, nil, "the unclaimed mark")
expect(control("AchieveWnd/GetAwardBtn").enabled, "the claim button")
screenshot("earned")

local before = gold()
tap("AchieveWnd/GetAwardBtn")
wait_until(function() return gold() == before + 200 end, nil, "the gold of the reward")
wait_until(function()
    return text_of("ChatWindowEXHide/ChatContentRE"):find("You receive 100 experience, 200 gold and Health Potion (5).", 1, true)
end, nil, "the reward's chat line")
wait_until(function() return find_text("First Steps (claimed)") end, nil, "the claimed mark")
expect(not control("AchieveWnd/GetAwardBtn").enabled, "nothing more to claim")

-- A slime's death earns "Slime Squasher"; the open window turns to it.
local slime = server("spawn", "slime", "village", 33, 30)
wait_until(function() return role(slime) end, nil, "the monster")
-- Ann's blow, struck past the open window.
server("hurt", slime, 1000, "Ann")
wait_dead(slime)
wait_until(function() return text_of("AchieveWnd/AllTypeProcRto") == "2/4" end, nil, "two of four finished")
expect_equal(text_of("AchieveWnd/TypeNameED"), "Hunting")
expect_equal(text_of("AchieveWnd/AchieveNameED"), "Slime Squasher")
expect_equal(text_of("AchieveWnd/GoldAwardED"), "100")
wait_until(function() return find_text("Slime Squasher (to claim)") end, nil, "the new achievement's mark")
-- Timber! gives no gold: its bound gold takes the gold's place, beside the experience.
tap_text("Timber! (not done)")
wait_until(function() return text_of("AchieveWnd/AchieveNameED") == "Timber!" end, nil, "Timber! chosen")
expect(not is_shown("AchieveWnd/GoldAwardED") and not find_text("Gold"), "no gold of 0")
expect_equal(text_of("AchieveWnd/BindGoldAwardED"), "500")
expect(math.abs(find_text("Bound gold").x - find_text("Bound gold").width / 2
    - (control("AchieveWnd/Item1").x - control("AchieveWnd/Item1").width / 2)) <= 2, "the bound gold in the second place")
screenshot("timber")
tap_text("Slime Squasher (to claim)")
wait_until(function() return text_of("AchieveWnd/AchieveNameED") == "Slime Squasher" end, nil, "the squasher again")
expect(control("AchieveWnd/GetAwardBtn").enabled, "its claim button")
screenshot("killed")
-- Opening another category shows that one, and offers nothing of the achievement shown before to claim.
tap_text("Growth")
wait_until(function() return text_of("AchieveWnd/TypeNameED") == "Growth" end, nil, "the category opened")
expect(not control("AchieveWnd/GetAwardBtn").enabled, "no claim on a category")
-- A category shows no rewards of 0 and no empty goal: it says where they are.
expect(not is_shown("AchieveWnd/GoldAwardED") and not find_text("Bound gold"), "no amounts on a category")
expect(find_text("Choose one of its achievements"), "the hint in place of a goal")
expect_equal(text_of("AchieveWnd/AchieveNameED"), "", "no achievement's name")
screenshot("category")
tap("AchieveWnd/Close")
wait_gone("AchieveWnd")
tap("Achieve")
wait_for("AchieveWnd")
wait_until(function() return text_of("AchieveWnd/AchieveNameED") == "First Steps" end, nil, "the first achievement named")
tap("AchieveWnd/Close")
wait_gone("AchieveWnd")

-- The activities: the running one first, its details on a tap, and a join that counts.
tap("Campaign")
wait_for("Campaign/CloseBtn")
wait_for_text("Slime Roundup")
expect(find_text("Treant Hunt"), "the one about to start")
expect(find_text("Dawn Patrol"), "the one that is over")
expect_equal(text_of("Campaign/Row1/Times"), "0/3")
expect(find_text("0/No limit"), "the one without a limit")
-- Before a row is chosen the details' heads stand over nothing, so they are not shown.
expect(not is_shown("Campaign/DetailHeads") and not find_text("Host"), "no head without its details")
expect(find_text("Choose an activity to see its details."), "the side saying what it is for")
screenshot("campaigns-opened")
tap("Campaign/Row1/Name")
wait_until(function() return text_of("Campaign/CampaignNPCEdit") == "Mira" end, nil, "the details")
expect(find_text("Host") and find_text("Rewards"), "the heads over the details")
expect(not find_text("Choose an activity to see its details."), "no hint over the details")
screenshot("campaigns")
-- Joining another than the one looked at shows the one joined; joined to its limit, the row says so.
local patrol
for row = 1, 4 do
    if text_of("Campaign/Row" .. row .. "/Name") == "Dawn Patrol" then
        patrol = row
    end
end
tap("Campaign/Row" .. expect(patrol, "the patrol's row") .. "/Name")
wait_until(function() return text_of("Campaign/CampaignNPCEdit") == "Captain Hale" end, nil, "another's details")
tap("Campaign/Row1/Join")
wait_until(function() return text_of("Campaign/Row1/Times") == "1/3" end, nil, "the join to count")
wait_until(function() return text_of("Campaign/CampaignNPCEdit") == "Mira" end, nil, "the joined one's details")
screenshot("joined")
for times = 2, 3 do
    tap("Campaign/Row1/Join")
    wait_until(function() return text_of("Campaign/Row1/Times") == times .. "/3" end, nil, "join " .. times)
end
wait_until(function() return text_of("Campaign/Row1/State") == "Joined" end, nil, "the row joined to its limit")
expect(not is_shown("Campaign/Row1/Join"), "no join past the limit")
screenshot("joined-all")
-- The window stays true while it is open: the hunt's row changes as the hunt begins.
local hunt = find_text("Treant Hunt")
local function hunt_state()
    for row = 1, 4 do
        local name = control("Campaign/Row" .. row .. "/Name")
        if name and name.text == "Treant Hunt" then
            return is_shown("Campaign/Row" .. row .. "/Join") and "Join" or text_of("Campaign/Row" .. row .. "/State")
        end
    end
end
local waiting = hunt_state()
expect(hunt and (waiting == "Soon" or waiting == "Later"), "the hunt not yet begun: " .. tostring(waiting))
wait_until(function() return hunt_state() ~= waiting end, 240000, "the hunt's row as it begins")
expect(hunt_state() == "Join" or hunt_state() == "Too low", "the hunt open: " .. tostring(hunt_state()))
screenshot("hunt-begun")
tap("Campaign/CloseBtn")
wait_gone("Campaign/CloseBtn")

-- Without the script's own question, leaving shows the activities still open; the way back keeps the game, the way
-- on ends it.
eval("LuaGlobal.ModifyQuiteGameMethod = false")
tap_menu("Options")
tap("QiuteGame")
wait_for("CampaignLeft/ExitGame")
wait_until(function() return text_of("CampaignLeft/ExitGame") == "Quit the game" end, nil, "the leaving button")
wait_until(function() return is_shown("CampaignLeft/BtnJoin0") end, nil, "the join buttons")
expect(not control("CampaignLeft/BtnJoin0").enabled, "the activity joined to its limit to be closed")
expect(control("CampaignLeft/BtnJoin1").enabled, "the running hunt to be open")
expect(not control("CampaignLeft/BtnJoin2").enabled, "a later one to be closed")
expect(not is_shown("CampaignLeft/BtnJoin4"), "no button without a row")
screenshot("leaving")
tap("CampaignLeft/ReturnGame")
wait_gone("CampaignLeft/ExitGame")
expect(not is_quitting(), "the game to go on")
tap("QiuteGame") -- the menu is still open
tap("CampaignLeft/ExitGame")
wait_until(is_quitting, 5000, "the client to end")
