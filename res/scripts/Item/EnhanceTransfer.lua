-- Moves a refine: the refined source on the left, a transfer stone in the middle, the destination on the right. A
-- refined equipment offered again changes sides.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Move refine", w = 660, h = 460, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 96 }

RefineBench.Slot(wnd, "Item0", "Source", 110, 124)
RefineBench.Slot(wnd, "Item1", "Transfer stone", 294, 124)
RefineBench.Slot(wnd, "Item2", "Destination", 478, 124)
wnd:Label { text = "→", x = 206, y = 146, w = 60, align = "center", font = "large", color = Color.gold }
wnd:Label { text = "→", x = 390, y = 146, w = 60, align = "center", font = "large", color = Color.gold }

wnd:Label { text = "Gold needed", x = 56, y = 260, w = 140, color = Color.muted }
wnd:Money { "Money", x = 200, y = 256, w = 140 }

-- The mall has yet to open its doors.
wnd:Button { "GoShop", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32, visible = false }
wnd:Button { "Transfer", text = "Move", right = 32, bottom = 28 }
