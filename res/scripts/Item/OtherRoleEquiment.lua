-- Another player's equipment: its name, level and family over the figure, the worn items beside it, and what the
-- player can do with the other.

local wnd = Widgets.Window { title = "Equipment", w = 900, h = 640, nativeClose = true }
local left, top = 40, Widgets.Top + 12

wnd:Label { "RoleName", font = "large", x = left, y = top, w = 330 }
wnd:Label { text = "Level", x = left, y = top + 44, w = 80, color = Widgets.Color.muted }
wnd:Label { "RoleLevel", x = left + 80, y = top + 44, w = 80 }
wnd:RichText { "FamilyNameEdit", x = left + 160, y = top + 44, w = 200, h = 36 }

Character.Figure(wnd, left, top + 92)

wnd:Heading { text = "Worn", x = 400, y = top, w = 460 }
local STEP = 78
Character.WornCells(wnd, 400, top + 44, STEP)
wnd:Image { "EnhanceMagic", image = Skin.Slot, x = 400, y = top + 44 + 4 * STEP }
wnd:Image { "EnhanceLv", image = Skin.Slot, x = 400, y = top + 44 + 4 * STEP, touch = true }

local bottom = 28
wnd:Button { "Trade", text = "Trade", style = "secondary", x = 40, bottom = bottom }
wnd:Button { "PrivateTalk", text = "Whisper", style = "secondary", x = 196, bottom = bottom }
wnd:Button { "Friend", text = "Befriend", style = "secondary", x = 352, bottom = bottom }
