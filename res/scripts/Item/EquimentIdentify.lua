-- Identification: the equipment and an identification scroll, and the properties that it has been given. It stands
-- left of the package.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Identify", w = 548, h = 540, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

RefineBench.Slot(wnd, "Item0", "Equipment", 120, 124)
RefineBench.Slot(wnd, "Item1", "Scroll", 356, 124)
RefineBench.Burst(wnd, "IdentifyOK", RefineArt.Success, 92, 96)

wnd:Label { text = "Identified properties", x = 48, y = 226, w = 300, color = Color.heading }
for line = 0, 2 do
    local y = 266 + line * 40
    wnd:Label { "AttrName" .. line, x = 76, y = y, w = 260 }
    wnd:Label { "AttrVal" .. line, x = 340, y = y, w = 120, color = Color.good }
    RefineBench.Burst(wnd, "Attr" .. line + 1 .. "OK", RefineArt.Spark, 32, y - 8)
end
wnd:Label { text = "Gold needed", x = 48, y = 392, w = 140, color = Color.muted }
wnd:Money { "CostMoneyEdit", x = 200, y = 388, w = 140 }

wnd:Button { "GoShop", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32 }
wnd:Button { "Cancle", text = "Cancel", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "OK", text = "Identify", right = 32, bottom = 28 }
