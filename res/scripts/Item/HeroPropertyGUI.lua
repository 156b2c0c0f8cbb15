-- The hero's numbers: captions that the class writes, their values, and bars of the loads, experience, health and
-- mana.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16
local VALUES = {
    "JobEdit", "ExpImage", "HPEdit", "MPEdit", "PhyAttacEdit", "MagicAttacEdit", "DaoAttacEdit", "PhyDefEdit",
    "MagicDefineEdit", "HitEdit", "MissEdit", "RoleLucky", "ExtremAtcEdit", "HandPowerEdit",
}
for index, value in ipairs(VALUES) do
    local column, row = math.floor((index - 1) / 7), (index - 1) % 7
    local x, y = left + column * 460, top + row * 50
    page:Label { "Edit" .. (index - 1), x = x, y = y, w = 130 }
    if value == "ExpImage" then
        page:Bar { value, x = x + 140, y = y + 10, value = 0 }
    else
        page:Label { value, x = x + 140, y = y, w = 240 }
    end
end
local bars = top + 7 * 50 + 20
page:Label { "WeightEdit", x = left, y = bars, w = 10, visible = false }
page:Label { text = "Load", x = left, y = bars, w = 130, color = Widgets.Color.muted }
page:Bar { "WeightImage", x = left + 140, y = bars + 10, value = 0 }
page:Label { text = "Worn load", x = left + 460, y = bars, w = 130, color = Widgets.Color.muted }
page:Bar { "RoleWareWeight", x = left + 600, y = bars + 10, value = 0 }
page:Label { text = "Health", x = left, y = bars + 50, w = 130, color = Widgets.Color.muted }
page:Bar { "HPImage", image = Skin.BarRed, x = left + 140, y = bars + 60, value = 0 }
page:Label { text = "Mana", x = left + 460, y = bars + 50, w = 130, color = Widgets.Color.muted }
page:Bar { "MPImage", image = Skin.BarBlue, x = left + 600, y = bars + 60, value = 0 }
