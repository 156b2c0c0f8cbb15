-- A mage plays from the skill bar, rearranges it, and finds it the same after a new login.

local GRID_OPTION = 24

quick_enter{name = "Mia", job = 2, gender = 2}
server("clear_monsters", "village")
server("set", "Mia", "level", 5)
place("Mia", "village", 30, 30)

local function requested(message, action)
    local before = server_received(message)
    action()
    wait_until(function() return server_received(message) > before end, 3000, message)
end

tap("BtnMonster1")
wait_for_text("No monster is near.")

-- A target and its panel; a chosen skill is cast, and not again while it cools down.
local treant = server("spawn", "treant", "village", 35, 30)
wait(500)
tap("BtnMonster1")
wait_for("OtherRoleHeadInfo")
requested("SpellTarget", function() tap("Skill2") end)
wait(900)
screenshot("cooling")
tap("Skill2")
wait(1000)
expect_equal(server_received("SpellTarget"), 1, "the casts within the cool-down")
wait(2500)
requested("SpellTarget", function() tap("Skill2") end)
server("clear_monsters", "village")

-- The attack button finds its own target, and so does automatic fighting.
local slime = server("spawn", "slime", "village", 33, 30)
wait(500)
tap("Skill0")
wait_dead(slime)
slime = server("spawn", "slime", "village", 27, 30)
tap("AutoFightImage")
wait_dead(slime)
screenshot("automatic")
tap("AutoFightImage")
slime = server("spawn", "slime", "village", 24, 24)
local hp = wait_until(function() return role(slime) end).hp
wait(3000)
expect_equal(role(slime).hp, hp, "the slime's health once automatic fighting is off")
server("clear_monsters", "village")

-- Potions, on both bars.
local potions = tonumber(server("count", "Mia", "health_potion_s"))
expect_equal(tonumber(text_of("Edit4")), potions, "the count of potions")
tap("Skill4")
wait_until(function() return tonumber(text_of("Edit4")) == potions - 1 end, nil, "one potion less")
wait(3000)
requested("ItemApply", function() tap("Skill20") end)

-- The second page comes to where the first one was; a short turn springs back.
expect(eval("CL:SkillBarSetDataByPos(5, 2, 203)"), "the slot to be set")
local first, last = control("Skill1"), control("Skill4")
drag(first, control("Skill3"))
wait(600)
expect(not is_shown("Skill1"), "the first page to be gone")
expect_equal(control("Skill5").y, first.y, "the place of the fifth cell")
expect_equal(text_of("Edit4"), "", "the count of a cell that is out of view")
screenshot("second-page")
requested("SpellGrid", function() tap(first) end)
drag(last, first)
wait(600)
expect(is_shown("Skill1") and not is_shown("Skill5"), "the first page to be back")

eval("CL:SkillBarSetDataByPos(1, 1, 8)")
eval("UI:Lua_QuiteToSelectRole()")
wait(3000)
restart()
quick_enter{name = "Mia"}
wait(500)
expect_equal(eval("CL:SkillBarGetItemIdByPos(1)"), 8, "the first slot after a new login")
expect_equal(eval("CL:SkillBarGetSkillIdByPos(5)"), 203, "the fifth slot after a new login")

set_option(GRID_OPTION, true)
wait(500)
expect_equal(eval("CL:SkillBarGetSkillIdByPos(0)"), 25, "the grid's first cell")
screenshot("grid")
