-- One member's head on the team panel, on the left below the quest tracker.

local head = Widgets.Root { w = 210, h = 70 }
head:Frame { "GUI_2", skin = Skin.Card }
head:Image { image = Skin.Slot, x = 6, y = 6, w = 58, h = 58 }
head:Image { "HeaderImage", x = 9, y = 9, w = 52, h = 52 }
head:Label { "RoleName", font = "small", color = Widgets.Color.heading, x = 70, y = 6, right = 40, h = 22 }
head:Label { "Level", font = "small", color = Widgets.Color.gold, align = "right", right = 8, y = 6, w = 32, h = 22 }
head:Bar { "RoleHP", image = TeamArt.Health, back = TeamArt.HealthBack, x = 70, y = 32, value = 1 }
for slot = 0, 4 do
    head:Image { "Buff" .. slot, x = 70 + slot * 26, y = 46, w = 22, h = 22 }
end
