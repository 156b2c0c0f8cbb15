-- The equipment page: the figure that the worn items make on the left, the worn items on the right, and the level,
-- family and experience below the figure.

local page = Character.Page()
local left, top = Character.Left, Character.Top

local FIGURE = { x = left + 16, y = top + 16, w = 330, h = 330 }
local SEX = 181 -- the role attribute
UI:Lua_GetPlayerSelfProperty32(SEX)
Character.Figure(page, FIGURE.x, FIGURE.y, LuaRet)

local below = FIGURE.y + FIGURE.h + 16
page:Label { text = "Level", x = FIGURE.x, y = below, w = 80, color = Widgets.Color.muted }
page:Label { "RoleLevel", x = FIGURE.x + 80, y = below, w = 80 }
page:RichText { "FamilyNameEdit", x = FIGURE.x + 160, y = below, w = 170, h = 36 }
page:Bar { "ExpImg", x = FIGURE.x, y = below + 44, value = 0 }
page:Label { "ExpEdit", font = "small", x = FIGURE.x, y = below + 66, w = 240 }

page:Heading { text = "Worn", x = 410, y = top + 16, w = 540 }
Character.NamedWornCells(page, 410, top + 60, 68, 58)

-- The refine medal of the worn set; the class shows it only for a refined set.
page:Image { "EnhanceMagic", image = Skin.Slot, right = 52, bottom = 48 }
page:Image { "EnhanceLv", image = Skin.Slot, right = 52, bottom = 48, touch = true }
