-- The name of a thing on the ground keeps clear of the head of a monster that stands behind it.

local function overlap(a, b)
    return a.left < b.right and b.left < a.right and a.top < b.bottom and b.top < a.bottom
end

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 30, 30)
wait_at("village", 30, 30)
local boar = server("spawn", "boar", "village", 33, 28)
wait_until(function() return role(boar) end, nil, "the boar")
server("drop", "iron_ore", "village", 33, 27)
wait_until(function() return find_text("Iron Ore") end, nil, "the ore's name")
wait(300)
local label = find_text("Iron Ore")
local name = {left = label.x - label.width / 2, right = label.x + label.width / 2,
              top = label.y - label.height / 2, bottom = label.y + label.height / 2}
for _, block in ipairs(head_blocks()) do
    if block.guid == boar then
        expect(not overlap(block, name), "the ore's name under the boar's head")
    end
end
screenshot("apart")

-- Things that lie side by side keep more than a space between their names, or one name stands above the other, so
-- that two names never read as one.
server("clear_monsters", "village")
for column = 26, 28 do
    server("drop", "iron_ore", "village", column, 32)
end
local function names()
    local found = {}
    for _, label in ipairs(find_texts("Iron Ore")) do
        found[#found + 1] = {left = label.x - label.width / 2, right = label.x + label.width / 2,
                             top = label.y - label.height / 2, bottom = label.y + label.height / 2}
    end
    return found
end
wait_until(function() return #names() >= 4 end, nil, "the four names")
wait(300)
local ROOM = 12
local shown = names()
for i = 1, #shown do
    for j = i + 1, #shown do
        local a, b = shown[i], shown[j]
        local sameRow = a.top < b.bottom and b.top < a.bottom
        local same = a.left == b.left and a.top == b.top -- a name and its outline
        expect(same or not sameRow or a.right + ROOM <= b.left or b.right + ROOM <= a.left,
               ("room between the names at %d and %d"):format(a.left, b.left))
    end
end
screenshot("side-by-side")
