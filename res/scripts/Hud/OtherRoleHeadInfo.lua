-- The target panel, in the middle of the top edge.

local panel = Widgets.Root { x = "center", w = 290, h = 124 }
panel:Image { "GUI_2", image = HudArt.TargetPanel }

-- Its class places the picture by x, y, width and height: first a monster's, then a player's.
local picture = panel:Image { "HeaderImage", x = 12, y = 10, w = 60, h = 60 }
for index, value in ipairs { 12, 10, 60, 60, 12, 10, 60, 60 } do
    GUI:WndSetUserData(picture.handle, value, index - 1)
end
panel:Image { image = HudArt.TargetRing, x = 6, y = 4 }
panel:Image { image = HudArt.LevelBadge, x = 0, y = 48 }
panel:Label { "Level", font = "small", color = Widgets.Color.gold, x = 0, y = 48, w = 34, h = 34 }
panel:Label { "RoleName", color = Widgets.Color.heading, x = 78, y = 14, w = 208, h = 26 }

local fill = panel:Bar { "RoleHP", image = HudArt.Health, back = HudArt.BarBack, x = 78, y = 42, value = 0 }
panel:Label { "HPEdit", font = "small", align = "center", x = fill.x, y = fill.y, w = fill.w, h = fill.h }

for slot = 0, 4 do
    panel:Image { "Buff" .. slot, x = 84 + slot * 38, y = 74, w = 32, h = 32 }
end
