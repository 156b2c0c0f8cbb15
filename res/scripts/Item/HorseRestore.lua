-- The mount's restoration: a worn mount on the left, a restoration pill on the right, and what it costs. It stands
-- left of the package.

local wnd = Widgets.Window { title = "Mount restoration", w = 548, h = 460, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

wnd:RichText { "Desc", x = 48, right = 48, y = 92, h = 60 }
RefineBench.Slot(wnd, "Item0", "Mount", 120, 196)
RefineBench.Slot(wnd, "Item1", "Pill", 356, 196)

wnd:Label { text = "Cost", x = 48, y = 300, w = 100, color = Widgets.Color.muted }
wnd:Money { "Price", x = 150, y = 296, w = 160 }

wnd:Button { "Restore", text = "Restore", right = 32, bottom = 28 }
