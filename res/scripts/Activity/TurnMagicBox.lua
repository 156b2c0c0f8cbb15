-- A prize wheel: eight prizes round the centre, a light behind each, the prize in the middle and a line on what was
-- won. Both wheels use it; each writes its own title.

local wnd = Widgets.Window { title = "Lucky Wheel", w = 560, h = 600, nativeClose = true }
wnd:Group { "TitleRect", x = 0, y = 0, right = 0, h = 70 }
wnd:Frame { x = 28, right = 28, y = 76, h = 400 }
wnd:Label { "SpinCost", text = "A spin costs nothing. Each lap gives all eight prizes, one a spin.", font = "small",
    color = Widgets.Color.muted, align = "center", x = 36, right = 36, y = 82, h = 26 }

-- Clockwise from the top left, as the light runs.
local RING = { { -1, -1 }, { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 } }
local centreX, centreY, step = 280, 286, 120
for index, place in ipairs(RING) do
    local x, y = centreX + place[1] * step, centreY + place[2] * step
    wnd:Image { "Light" .. index, image = MagicBoxArt.Light, x = x - 40, y = y - 40 }
    wnd:Slot { "Item" .. index, x = x - 32, y = y - 32 }
end
wnd:Image { "BoxMagic", image = MagicBoxArt.Burst, x = centreX - 60, y = centreY - 60 }
wnd:Slot { "Item0", x = centreX - 32, y = centreY - 32 }
wnd:Label { "PrizeLine", align = "center", color = Widgets.Color.gold, x = 28, right = 28, y = 482, h = 30 }

wnd:Button { "ContinueGuess", text = "Spin", style = "secondary", x = 40, bottom = 28, w = 150 }
wnd:Button { "NextGuess", text = "Next lap", style = "secondary", x = "center", bottom = 28, w = 150 }
wnd:Button { "GetItem", text = "Take", right = 40, bottom = 28, w = 150 }
