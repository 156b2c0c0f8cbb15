-- A pack round the player: every head (bar and name) and every damage number keeps apart from the others, also as the
-- pack fights and steps about.

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 30, 30)
wait_at("village", 30, 30)

local function overlap(a, b)
    return a.left < b.right and b.left < a.right and a.top < b.bottom and b.top < a.bottom
end

local function expect_heads_apart(when)
    local blocks = head_blocks()
    for i = 1, #blocks do
        for j = i + 1, #blocks do
            local a, b = blocks[i], blocks[j]
            expect(not overlap(a, b), string.format("the heads of %s (%d,%d to %d,%d) and %s (%d,%d to %d,%d) apart %s",
                a.guid, a.left, a.top, a.right, a.bottom, b.guid, b.left, b.top, b.right, b.bottom, when))
        end
    end
    return #blocks
end

-- A ring of eight on the neighbouring cells, and two that come on one cell.
local pack = {}
for _, at in ipairs{{29, 29}, {30, 29}, {31, 29}, {29, 30}, {31, 30}, {29, 31}, {30, 31}, {31, 31}, {32, 30},
                    {32, 30}} do
    pack[#pack + 1] = server("spawn", #pack % 2 == 0 and "slime" or "boar", "village", at[1], at[2])
end
wait_until(function() return world_counts().monsters == #pack end, nil, "the pack")
wait(500)
expect_equal(expect_heads_apart("as the pack stands"), #pack + 1, "the number of heads")
screenshot("pack")

-- As they fight, the heads keep apart in every frame.
tap(role(pack[2]))
for _ = 1, 40 do
    frames(3)
    expect_heads_apart("in the fight")
end
screenshot("fight")
