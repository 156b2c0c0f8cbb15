-- The mount's identification: the mount on the left, a mount scroll on the right, and what it costs. It stands left
-- of the package.

local wnd = Widgets.Window { title = "Mount identification", w = 548, h = 560, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

wnd:RichText { "Desc", x = 48, right = 48, y = 92, h = 30 }
RefineBench.Slot(wnd, "Item0", "Mount", 120, 170)
RefineBench.Slot(wnd, "Item1", "Mount scroll", 356, 170)
RefineBench.Burst(wnd, "TX0", RefineArt.Failure, 92, 142)
RefineBench.Burst(wnd, "TX1", RefineArt.Success, 92, 142)
wnd:RichText { "Desc1", x = 48, right = 48, y = 270, h = 30 }
wnd:RichText { "Desc2", x = 48, right = 48, y = 306, h = 30 }
wnd:RichText { "Desc3", x = 48, right = 48, y = 342, h = 30 }

wnd:Label { text = "Cost", x = 48, y = 398, w = 100, color = Widgets.Color.muted }
wnd:Label { "Price", x = 150, y = 398, w = 220 }

wnd:Button { "Close1", text = "Close", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "Identify", text = "Identify", right = 32, bottom = 28 }
