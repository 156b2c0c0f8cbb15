-- The menu beside the mini-map: its button opens a panel with a button for every feature that added one with
-- Hud.AddMenuButton, in their order, and a chosen button closes the panel again.

local menu = Widgets.Root {}
Hud.PassTouches(menu)

local BUTTON_SIZE, CELL_W, CELL_H, LABEL_H, PADDING, MIN_COLUMNS = 56, 84, 84, 18, 14, 4
local TOP = 6

local toggle = menu:Button { "MenuToggle", image = HudArt.MenuButton, icon = HudIcon.menu, right = Hud.MapWidth + 6, y = TOP }
menu:Label {
    text = "Menu", font = "small", align = "center",
    right = Hud.MapWidth + 6, y = TOP + BUTTON_SIZE + 2, w = BUTTON_SIZE, h = LABEL_H,
}

-- However many buttons there are, the panel keeps above the skill bar: it grows leftwards once its rows are full.
local count = #Hud.MenuButtons
local mostRows = math.max(1, math.floor((menu.h - 260 - 2 * PADDING) / CELL_H))
local columns = math.max(MIN_COLUMNS, math.ceil(count / mostRows))
columns = math.min(columns, math.max(1, count))
local rows = math.max(1, math.ceil(count / columns))
local panelRight = Hud.MapWidth + 6 + CELL_W
local panel = menu:Group {
    "MenuPanel", solid = true, right = panelRight, y = TOP,
    w = columns * CELL_W + 2 * PADDING, h = rows * CELL_H + 2 * PADDING, visible = false,
}
panel:Frame { skin = Skin.Panel }

local function Open(open)
    panel:Show(open)
end

for index, spec in ipairs(Hud.MenuButtons) do
    local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
    local x, y = PADDING + column * CELL_W, PADDING + row * CELL_H
    panel:Button {
        spec[1], image = HudArt.MenuButton, icon = spec.icon, x = x + (CELL_W - BUTTON_SIZE) / 2, y = y,
        onTap = function()
            Open(false)
            spec.onTap()
        end,
    }
    panel:Label { text = spec.text, font = "small", align = "center", x = x, y = y + BUTTON_SIZE + 2, w = CELL_W, h = LABEL_H }
end

toggle:On(Widgets.Event.tap, function()
    Open(not GUI:WndGetVisible(panel.handle))
end)
