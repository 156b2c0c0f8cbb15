-- The hero's bag, on the left, so that the player's own bag beside it can hand items over: forty cells on one page,
-- the page number and the button that sorts it.

local wnd = Widgets.Window { title = "Hero's bag", w = 540, h = 500, x = 16, y = 120, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = 66, h = 332 }
wnd:Grid { "Item%d", first = 0, count = 40, columns = 8, size = 56, gap = 6, x = 25, y = 78 }
wnd:Label { "PageEdit", align = "center", x = 32, y = 426, w = 120 }
wnd:Button { "SettlePackage", text = "Sort", right = 28, y = 412 }
