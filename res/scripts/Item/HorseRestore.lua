-- The mount's restoration: a worn mount on the left, a restoration pill on the right, and what it costs.

local wnd = Widgets.Window { title = "Mount restoration", w = 600, h = 460, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 96 }

wnd:RichText { "Desc", x = 56, right = 56, y = 92, h = 60 }
RefineBench.Slot(wnd, "Item0", "Mount", 140, 196)
RefineBench.Slot(wnd, "Item1", "Pill", 390, 196)

wnd:Label { text = "Cost", x = 56, y = 300, w = 100, color = Widgets.Color.muted }
wnd:Money { "Price", x = 160, y = 296, w = 160 }

wnd:Button { "Restore", text = "Restore", right = 32, bottom = 28 }
