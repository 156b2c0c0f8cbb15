-- Killing by hand and automatically, loot, a skill, the hero, death and revival.

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 30, 30)

local function spawn(column, row)
    local guid = server("spawn", "slime", "village", column, row)
    wait_until(function() return role(guid) end, nil, "the monster")
    wait(300)
    return guid
end

local slime = spawn(34, 30)
tap(role(slime))
wait_until(function() return server_received("SpellGrid") >= 2 end, nil, "two blows")
screenshot("blow")
wait_dead(slime)

local loot = server("drop", "iron_ore", "village", 28, 32)
wait(1000)
screenshot("loot")
tap(cell(28, 32))
wait_until(function() return server("count", "Ann", "iron_ore") == "1" end, nil, "the item " .. loot)

local pack = {spawn(33, 33), spawn(26, 28)}
auto_attack(true)
for _, guid in ipairs(pack) do
    wait_dead(guid)
end
wait_until(function() return world_counts().items == 0 end, 20000, "the loot to be picked up")
auto_attack(false)

server("hero", "Ann")
wait_until(function() return world_counts().players == 1 end, nil, "the hero")
place("Ann", "village", 30, 30)
slime = spawn(32, 30)
tap(role(slime))
expect(cast(101), "the skill to be accepted")
wait_until(function() return server_received("SpellTarget") == 1 end, nil, "the cast")
expect(not cast(101), "the skill to be cooling down")
screenshot("skill")
wait_dead(slime)

server("hurt", "Ann", 100000)
wait_dead(role().guid)
wait(1000)
screenshot("dead")
local moves = server_received("MoveReq")
tap(cell(27, 27))
wait(500)
expect_equal(server_received("MoveReq"), moves, "the number of steps while dead")

revive()
wait_until(function() return role().alive and role().column < 20 end, nil, "the revival in town")
wait(100)
expect(role().hp > 0, "health after the revival")
tap(cell(8, 13))
wait_at("village", 8, 13)
