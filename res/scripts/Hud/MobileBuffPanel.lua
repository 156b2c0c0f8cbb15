-- The list of the player's buffs, which the head panel's button shows. Each row brings its own ground, "Line".

local ROWS, ROWS_IN_COLUMN = 20, 5
local ROW_WIDTH, ROW_HEIGHT = 320, 76

local panel = Widgets.Root { x = 286, y = 130, visible = false }
Hud.PassTouches(panel)
local list = panel:Group { "Img_Bg", visible = false }

for row = 1, ROWS do
    local x = math.floor((row - 1) / ROWS_IN_COLUMN) * (ROW_WIDTH + 2)
    local y = (row - 1) % ROWS_IN_COLUMN * (ROW_HEIGHT + 2)
    list:Frame { "Line" .. row, skin = Skin.Tip, x = x, y = y, w = ROW_WIDTH, h = ROW_HEIGHT }
    list:Image { "BuffImage" .. row, x = x + 10, y = y + 12, w = 52, h = 52 }
    list:Label { "BuffName" .. row, color = Widgets.Color.heading, x = x + 72, y = y + 8, w = 190, h = 24 }
    list:Label { "BuffTime" .. row, color = Widgets.Color.good, align = "center", x = x + 264, y = y + 8, w = 50, h = 24 }
    list:Label { "BuffDesc" .. row, font = "small", lines = true, x = x + 72, y = y + 35, w = 240, h = 38 }
end
