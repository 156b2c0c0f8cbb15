-- The page of the player's other standing: its captions come from the class.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16

for index = 0, 2 do
    local y = top + index * 60
    page:Label { "TEXT" .. index, x = left, y = y + 4, w = 160 }
    page:Frame { "EditBK" .. index, skin = Skin.Field, x = left + 170, y = y, w = 200, h = 42 }
    page:Label { "Edit" .. index, x = left + 186, y = y + 4, w = 170 }
end
