-- The hero's automatic protection, over the whole hero panel: ten rows of a switch, a health threshold, a potion or
-- scroll, and a delay. Its class reads every field as it changes.

local page = Character.Page()
local left, top = 52, Character.Top - 8

local ROW_COUNT, FIRST_MANA_ROW = 10, 4
local ROW_STEP, FIELD_HEIGHT = 46, 40

page:Check { "DataType", x = left, y = top }

local function TitleOf(row)
    return (row >= FIRST_MANA_ROW and row < 8 or row == 9) and "Mana below" or "Health below"
end

for row = 0, ROW_COUNT - 1 do
    local y = top + 48 + row * ROW_STEP
    page:Check { "Check" .. row, text = TitleOf(row), x = left, y = y + 3 }
    page:Edit { "HPEdit" .. row, number = true, max = 7, x = left + 230, y = y, w = 120, h = FIELD_HEIGHT }
    page:Label { text = "use", x = left + 370, y = y + 6, w = 40 }
    page:Combo { "Combox" .. row, x = left + 420, y = y, w = 330, h = FIELD_HEIGHT, lines = 4 }
    page:Label { text = "every", x = left + 776, y = y + 6, w = 60 }
    page:Edit { "DelayEdit" .. row, max = 6, x = left + 840, y = y, w = 130, h = FIELD_HEIGHT }
    page:Label { text = "ms", x = left + 984, y = y + 6, w = 30 }
end
