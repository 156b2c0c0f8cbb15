-- Another player's equipment: its name, level and family over the figure, the worn items beside it, and what the
-- player can do with the other.

local wnd = Widgets.Window { title = "Equipment", w = 900, h = 640, nativeClose = true }
local left, top = 40, Widgets.Top + 12

wnd:Label { "RoleName", font = "large", x = left, y = top, w = 330 }
wnd:Label { text = "Level", x = left, y = top + 44, w = 80, color = Widgets.Color.muted }
wnd:Label { "RoleLevel", x = left + 80, y = top + 44, w = 80 }
wnd:RichText { "FamilyNameEdit", x = left + 160, y = top + 44, w = 200, h = 36 }

local FIGURE = { x = left, y = top + 92, w = 330, h = 330 }
wnd:Frame { x = FIGURE.x, y = FIGURE.y, w = FIGURE.w, h = FIGURE.h, skin = Skin.Card }
local LAYERS = {
    { "WingShow", 110, 40 }, { "BodyShow", 110, 120 }, { "HairShow", 110, 40 },
    { "WeapShow", 30, 100 }, { "ShieldShow", 190, 150 },
}
for _, layer in ipairs(LAYERS) do
    local cell = wnd:Slot { layer[1], image = 0, size = 112, x = FIGURE.x + layer[2], y = FIGURE.y + layer[3] }
    GUI:ItemCtrlSetBigIcon(cell.handle, 1)
    GUI:ItemCtrlSetBigIconOffset(cell.handle, cell.x, cell.y)
    GUI:WndSetCanRevMsg(cell.handle, false)
end

wnd:Heading { text = "Worn", x = 400, y = top, w = 460 }
local ORDER = { 13, 14, 0, 2, 6, 7, 5, 1, 8, 9, 10, 11, 12, 15, 16, 3, 4, 17, 18, 19, 20 }
local STEP = 78
for index, cell in ipairs(ORDER) do
    local column, row = (index - 1) % 6, math.floor((index - 1) / 6)
    wnd:Slot { "Equiment" .. cell, x = 400 + column * STEP, y = top + 44 + row * STEP }
end
wnd:Image { "EnhanceMagic", image = Skin.Slot, x = 400, y = top + 44 + 4 * STEP }
wnd:Image { "EnhanceLv", image = Skin.Slot, x = 400, y = top + 44 + 4 * STEP, touch = true }

local bottom = 28
wnd:Button { "Trade", text = "Trade", style = "secondary", x = 40, bottom = bottom }
wnd:Button { "PrivateTalk", text = "Whisper", style = "secondary", x = 196, bottom = bottom }
wnd:Button { "Friend", text = "Befriend", style = "secondary", x = 352, bottom = bottom }
