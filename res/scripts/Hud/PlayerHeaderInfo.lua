-- The local player's head panel, in the top left corner.

local panel = Widgets.Root { w = 330, h = 124 }
panel:Image { image = HudArt.SelfPanel }
panel:Image { "HeaderImage", x = 15, y = 13, w = 84, h = 84 }
panel:Image { image = HudArt.SelfRing, x = 7, y = 5 }
panel:Image { image = HudArt.LevelBadge, x = 6, y = 76 }
panel:Label { "PlayerLevel", font = "small", color = Widgets.Color.gold, x = 6, y = 76, w = 34, h = 34 }
panel:Label { "PlayerName", color = Widgets.Color.heading, x = 110, y = 12, w = 208, h = 26 }

for _, gauge in ipairs { { "PlayerHP", "HPEdit", HudArt.Health, 40 }, { "PlayerMP", "MPEdit", HudArt.Mana, 62 } } do
    local name, label, image, y = unpack(gauge)
    local fill = panel:Bar { name, image = image, back = HudArt.BarBack, x = 110, y = y, value = 0 }
    panel:Label { label, font = "small", align = "center", x = fill.x, y = y, w = fill.w, h = fill.h }
end

panel:Button {
    "BuffButton", image = HudArt.Pill, font = "small", x = 216, y = 92,
    onTap = function()
        local list = GUI:WndFindWindow(GUI:WndGetParentM(panel.handle), "MobileBuffPanel")
        GUI:WndSetVisible(list, not GUI:WndGetVisible(list))
    end,
}
