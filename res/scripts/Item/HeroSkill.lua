-- The hero's skill page: five rows a page, each with its cell, name, level, proficiency and the switch that lets the
-- hero use it.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 8
for row = 0, 4 do
    local y = top + row * 84
    page:Image { "Back" .. row, image = 1906200019, x = left, y = y }
    page:Slot { "Skill" .. row, size = 64, x = left + 4, y = y + 4 }
    page:Label { "Name" .. row, x = left + 84, y = y + 6, w = 240 }
    page:Label { "Level" .. row, font = "small", x = left + 84, y = y + 40, w = 80 }
    page:Image { "Image" .. row, image = 1906200042, x = left + 200, y = y + 44 }
    page:Label { "Edit" .. row, font = "small", x = left + 450, y = y + 40, w = 120 }
    page:Button { "SkillEnable" .. row, image = 1906300133, x = left + 620, y = y + 18 }
end
local bottom = Character.Bottom - 40
page:Button { "LeftBtn", image = Skin.Left, x = 380, y = bottom - 4 }
page:Label { "PageEdit", align = "center", x = 436, y = bottom, w = 120 }
page:Button { "RightBtn", image = Skin.Right, x = 568, y = bottom - 4 }
