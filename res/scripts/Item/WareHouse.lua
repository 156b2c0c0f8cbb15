-- The warehouse: forty cells, the gold that it keeps, and the buttons that move gold and sort. It stands left of the
-- package, which keeps the right.

local wnd = Widgets.Window { title = "Warehouse", w = 548, h = 540, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = 80, h = 324 }
wnd:Grid { "Item%d", first = 0, count = 40, columns = 8, size = 56, gap = 4, x = 34, y = 94 }
wnd:Money { "CountEdit", x = 28, y = 420, w = 200 }
wnd:Button { "SaveMoney", text = "Store", style = "secondary", size = "small", x = 240, y = 417 }
wnd:Button { "OutMoney", text = "Take", style = "secondary", size = "small", x = 344, y = 417 }
wnd:Button { "ToShopMall", text = "Mall", style = "secondary", size = "small", x = 28, bottom = 32 }
wnd:Button { "SortOut", text = "Sort", right = 32, bottom = 28 }
