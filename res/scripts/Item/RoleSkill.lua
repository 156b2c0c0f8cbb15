-- The skill page: a row a skill, with its cell, name, level, proficiency and hot key; learned skills first. A tapped
-- learned skill goes onto the pointer for the skill bar page.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 8
local ROWS, ROW_HEIGHT = LuaGlobal.RoleSkillItemCount, 70

local clip = page:Group { "RoleSkillClipWnd" }
for row = 0, ROWS - 1 do
    local y = top + row * ROW_HEIGHT
    clip:Slot { "Skill" .. row, size = 64, x = left, y = y }
    clip:Label { "Name" .. row, x = left + 80, y = y + 2, w = 260 }
    clip:Label { "LevelCaption" .. row, text = "Level", font = "small", x = left + 80, y = y + 36, w = 56,
        color = Widgets.Color.muted }
    clip:Label { "Level" .. row, font = "small", x = left + 136, y = y + 36, w = 60 }
    clip:Label { "Des" .. row, font = "small", x = 420, y = y + 2, w = 240, color = Widgets.Color.muted }
    clip:Bar { "Image" .. row, backName = "ImageBack" .. row, x = 420, y = y + 36, value = 0 }
    clip:Label { "Edit" .. row, font = "small", x = 670, y = y + 32, w = 120 }
    clip:Label { "RateEdit" .. row, x = 670, y = y, w = 10, visible = false }
    clip:Label { "KeyCaption" .. row, text = "Key", font = "small", x = 800, y = y + 2, w = 60,
        color = Widgets.Color.muted }
    clip:Button { "HotKey" .. row, image = SkillKeys.None, x = 800, y = y + 24 }
    clip:Label { "HotKeyEdit" .. row, x = 850, y = y + 30, w = 10, visible = false }
end

local bottom = Character.Bottom - 40
page:Button { "LeftBtn", image = Skin.Left, x = 380, y = bottom - 4 }
page:Label { "PageEdit", align = "center", x = 436, y = bottom, w = 120 }
page:Button { "RightBtn", image = Skin.Right, x = 568, y = bottom - 4 }
