-- Walks from the big map: to a touched cell, to a character, and through a jump point.

quick_enter{name = "Ann"}
local FAR = 60000

tap("LittleMap/BigMap")
wait_for("BigMapWindow/BigMapCtrl")
expect_equal(text_of("MapNameEdit"):find("Willow Village") ~= nil, true, "the map's name")
-- The stalls' place is named where it lies, as the refusal of a stall elsewhere names it.
wait_for_text("Market square")
screenshot("open")
tap("SafeCB")
tap("StallCB")

-- The village's cells are 8 by 4 pixels.
local map = control("BigMapCtrl")
tap(map.x - map.width / 2 + 34 * 8 + 4, map.y - map.height / 2 + 15 * 4 + 2)
expect_equal(text_of("MousePosEdit"), "34, 15")
wait(1000)
screenshot("track")
wait_at("village", 34, 15, FAR)
wait_until(function() return text_of("RolePosEdit") == "34, 15" end)

-- A row stands for a character by its title; a script may name the character instead.
tap_text("Blacksmith")
-- A row picked shows its goal, as a touch on the picture does.
local goal = text_of("MousePosEdit")
expect(goal:match("^%d+, %d+$") and goal ~= "34, 15", "the smith's cell as the goal: " .. goal)
expect(not find_text("34 15"), "the touched cell's mark goes with the touch")
wait_for("NpcTalk", FAR)
expect(text_of("NpcNameEdit"):find("Borin"), "the smith's talk")
tap("NpcTalk/Close")
wait_gone("NpcTalk")
eval("CL:NPCListBoxOnLButtonUp('Mira')")
wait_for("NpcTalk", FAR)
expect_equal(text_of("NpcNameEdit"), "Mira")
-- The walk ends beside her, not on her own cell.
local me = role()
for _, block in ipairs(head_blocks()) do
    local other = role(block.guid)
    if other and other.guid ~= me.guid then
        expect(other.column ~= me.column or other.row ~= me.row, "nobody on the player's cell")
    end
end
tap("NpcTalk/Close")
wait_gone("NpcTalk")

tap_text("(exit)")
expect(text_of("MousePosEdit") ~= goal and text_of("MousePosEdit"):match("^%d+, %d+$"), "the exit's cell as the goal")
screenshot("goal")
wait_until(function() return role() and role().map == "forest" end, FAR, "the forest")
wait_for_text("Forest Warden")
wait(500)
expect(not find_text("Old Treant"), "the monsters are those of the map on which the window opened")

tap("CloseBtn")
wait_gone("BigMapWindow")
eval("CL:OnOpenWorld()")
wait_for_text("Old Treant")
wait(1000)
screenshot("forest")

-- Another map shows neither this one's monsters nor takes a touch.
eval("UI:OpenBigMapWithKeyName('village')")
wait_for_text("Boars")
expect(not find_text("Old Treant"), "the forest's monster over the village")
local before = role()
tap("BigMapCtrl")
wait(1000)
expect_equal(role().column, before.column)
