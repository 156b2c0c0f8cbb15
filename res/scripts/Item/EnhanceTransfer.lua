-- Moves a refine: the refined source on the left, a transfer stone in the middle, the destination on the right. A
-- refined equipment offered again changes sides. It stands left of the package.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Move refine", w = 548, h = 460, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

RefineBench.Slot(wnd, "Item0", "Source", 72, 124)
RefineBench.Slot(wnd, "Item1", "Stone", 238, 124)
RefineBench.Slot(wnd, "Item2", "Destination", 404, 124)
wnd:Label { text = ">", x = 154, y = 146, w = 74, align = "center", font = "large", color = Color.gold }
wnd:Label { text = ">", x = 320, y = 146, w = 74, align = "center", font = "large", color = Color.gold }

wnd:Label { text = "Gold needed", x = 48, y = 260, w = 140, color = Color.muted }
wnd:Money { "Money", x = 190, y = 256, w = 140 }

wnd:Button { "GoShop", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32 }
wnd:Button { "Transfer", text = "Move", right = 32, bottom = 28 }
