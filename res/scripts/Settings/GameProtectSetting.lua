local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

-- The codes of CL:SetProtectIndex.
local THRESHOLD, RATE_THRESHOLD, CHOICE = 2004, 2005, 2007
local ROW_COUNT, FIRST_MANA_ROW, FIRST_ESCAPE_ROW = 10, 4, 8
local ROW_STEP, FIELD_HEIGHT = 45, 40

local percent = page:Check { "DataType", text = "Thresholds are percentages", x = left, y = top - 4 }

local function TitleOf(row)
    if row >= FIRST_ESCAPE_ROW then
        return "Flee, health below"
    end
    return row >= FIRST_MANA_ROW and "Mana below" or "Health below"
end

for row = 0, ROW_COUNT - 1 do
    local y = top + 46 + row * ROW_STEP
    page:Check { "Check" .. row, text = TitleOf(row), x = left, y = y + 3 }
    page:Edit {
        "HPEdit" .. row, number = true, max = 7, x = left + 220, y = y, w = 110, h = FIELD_HEIGHT,
        onChange = function(edit)
            CL:SetProtectIndex(percent:IsChecked() and RATE_THRESHOLD or THRESHOLD, row, edit:GetText())
        end,
    }
    page:Label { text = "use", x = left + 346, y = y + 6, w = 40 }
    page:Combo {
        "Combox" .. row, x = left + 390, y = y, w = 270, h = FIELD_HEIGHT, lines = row < FIRST_ESCAPE_ROW and 4 or 1,
        onChange = function(combo)
            CL:SetProtectIndex(CHOICE, row, tostring(GUI:ComboBoxGetCurSelectID(combo.handle)))
        end,
    }
    page:Label { text = "every", x = left + 680, y = y + 6, w = 60 }
    page:Edit { "DelayEdit" .. row, max = 6, x = left + 742, y = y, w = 110, h = FIELD_HEIGHT }
    page:Label { text = "ms", x = left + 864, y = y + 6, w = 30 }
end
