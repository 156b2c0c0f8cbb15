-- Spends attribute points: seven lines, each with buttons that take one or many points, and the points still free.

local wnd = Widgets.Window { title = "Attribute points", w = 640, h = 640, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 92 }

local NAMES = { "Strength", "Agility", "Vitality", "Intellect", "Spirit", "Endurance", "Fortune" }
local top, STEP = Widgets.Top + 20, 56
for line = 0, 6 do
    local y = top + line * STEP
    wnd:Label { text = NAMES[line + 1], x = 52, y = y + 6, w = 150 }
    wnd:Button { "ESub" .. line, image = Skin.Back, x = 210, y = y, param = line }
    wnd:Button { "Sub" .. line, image = Skin.Minus, x = 262, y = y, param = line }
    wnd:Label { "Edit" .. line, align = "center", x = 314, y = y + 6, w = 100 }
    wnd:Button { "Add" .. line, image = Skin.Plus, x = 422, y = y, param = line }
    wnd:Button { "EAdd" .. line, image = Skin.Up, x = 474, y = y, param = line }
end
wnd:Label { text = "Free points", x = 52, y = top + 7 * STEP + 6, w = 150, color = Widgets.Color.gold }
wnd:Label { "Edit7", align = "center", x = 314, y = top + 7 * STEP + 6, w = 100, color = Widgets.Color.gold }

wnd:Button { "Cancle", text = "Cancel", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "OK", text = "OK", right = 32, bottom = 28 }
