-- The hero's head panel, beside the player's own: its head, which takes dropped items and opens the hero panel, its
-- level, name and class, its health, mana and experience, and up to five buffs below.

local panel = Widgets.Root { w = 160, h = 140 }
panel:Frame { "GUI_2", skin = Skin.Card, w = 160, h = 104 }
-- Until the hero's own head is known.
panel:Image { "HeaderImage", image = 1989900000, x = 8, y = 3, w = 48, h = 45 }
panel:Image { "DummyImage", image = Skin.Veil, x = 8, y = 3, w = 48, h = 45 }
panel:Label { "Level", font = "small", color = Widgets.Color.gold, x = 8, y = 50, w = 48, h = 20, align = "center" }
panel:Label { "RoleName", font = "small", color = Widgets.Color.heading, x = 60, y = 6, w = 96, h = 20 }
panel:Label { "HeroJob", font = "small", x = 60, y = 28, w = 96, h = 20 }

for index, gauge in ipairs { { "RoleHP", HudArt.Health }, { "RoleMP", HudArt.Mana }, { "RoleEXP", HudArt.Experience } } do
    panel:Image { gauge[1], image = gauge[2], x = 60, y = 50 + (index - 1) * 16, w = 92, h = 10 }
end

for slot = 0, 4 do
    panel:Image { "Buff" .. slot, x = 4 + slot * 31, y = 108, w = 28, h = 28 }
end
