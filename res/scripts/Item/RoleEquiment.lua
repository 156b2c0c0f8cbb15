-- The equipment page: the figure that the worn items make on the left, the worn items on the right, and the level,
-- family and experience below the figure.

local page = Character.Page()
local left, top = Character.Left, Character.Top

-- The figure: cells without a ground of their own, whose big icons lie over each other.
local FIGURE = { x = left + 16, y = top + 16, w = 330, h = 330 }
page:Frame { x = FIGURE.x, y = FIGURE.y, w = FIGURE.w, h = FIGURE.h, skin = Skin.Card }
local LAYERS = {
    { "WingShow", 110, 40 }, { "BodyShow", 110, 120 }, { "HairShow", 110, 40 },
    { "WeapShow", 30, 100 }, { "ShieldShow", 190, 150 },
}
local figure = {}
for _, layer in ipairs(LAYERS) do
    local cell = page:Slot { layer[1], image = 0, size = 112, x = FIGURE.x + layer[2], y = FIGURE.y + layer[3] }
    GUI:ItemCtrlSetBigIcon(cell.handle, 1)
    GUI:ItemCtrlSetBigIconOffset(cell.handle, cell.x, cell.y)
    GUI:WndSetCanRevMsg(cell.handle, false)
    figure[layer[1]] = cell
end
-- A bare figure still shows where the body goes.
GUI:ItemCtrlSetDefaultImage(figure.BodyShow.handle, Skin.UnknownIcon)

local below = FIGURE.y + FIGURE.h + 16
page:Label { text = "Level", x = FIGURE.x, y = below, w = 80, color = Widgets.Color.muted }
page:Label { "RoleLevel", x = FIGURE.x + 80, y = below, w = 80 }
page:RichText { "FamilyNameEdit", x = FIGURE.x + 160, y = below, w = 170, h = 36 }
page:Bar { "ExpImg", x = FIGURE.x, y = below + 44, value = 0 }
page:Label { "ExpEdit", font = "small", x = FIGURE.x, y = below + 66, w = 240 }

-- The worn items, the main ones first. Each cell shows the site that the class gives its number.
page:Heading { text = "Worn", x = 420, y = top + 16, w = 480 }
local ORDER = { 13, 14, 0, 2, 6, 7, 5, 1, 8, 9, 10, 11, 12, 15, 16, 3, 4, 17, 18, 19, 20 }
local STEP = 82
for index, cell in ipairs(ORDER) do
    local column, row = (index - 1) % 6, math.floor((index - 1) / 6)
    page:Slot { "Equiment" .. cell, x = 420 + column * STEP, y = top + 60 + row * STEP }
end

-- The refine medal of the worn set; the class shows it only for a refined set.
page:Image { "EnhanceMagic", image = Skin.Slot, right = 52, bottom = 48 }
page:Image { "EnhanceLv", image = Skin.Slot, right = 52, bottom = 48, touch = true }
