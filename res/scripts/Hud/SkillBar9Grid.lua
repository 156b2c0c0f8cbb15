-- The skill bar as a grid of fixed cells, which fills from the screen's corner. Empty cells do not show.

local bar = SkillBar.Root()
local COLUMNS, STEP, RIGHT, BOTTOM = 4, 80, 46, 60

local function Place(column, row)
    return bar.w - RIGHT - column * STEP, bar.h - BOTTOM - row * STEP
end

-- Only the cells take touches, not the corner between them.
GUI:WndSetUserData(bar:Group { "SkillBarWnd" }.handle, 1, 0)
for slot = 0, 17 do
    SkillBar.Cell(bar, slot, Place(slot % COLUMNS, math.floor(slot / COLUMNS)))
end

SkillBar.AddButtons(bar, function(index)
    local x, y = Place(COLUMNS, 0)
    return x + 10, y - (index - 1) * 66
end)

function SkillBar.PlaceOfSecond(index)
    return Place(COLUMNS + index - 1, 3.5)
end
