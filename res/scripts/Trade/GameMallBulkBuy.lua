-- How many pieces to buy, and what they cost.

local wnd = Widgets.Window { title = "Buy several", w = 540, h = 440, dim = true, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = 80, h = 118 }
wnd:Slot { "Item", x = 44, y = 102 }
wnd:Label { "ItemName", x = 132, y = 100, w = 360, color = Widgets.Color.heading }
wnd:RichText { "ItemPrice", x = 132, y = 136, w = 360, h = 30 }
wnd:RichText { "ItemCount", x = 132, y = 166, w = 360, h = 30 }
wnd:Label { text = "How many?", x = 44, y = 228, w = 120, h = 42 }
wnd:Edit { "BulkCount", number = true, max = 4, x = 180, y = 228, w = 180 }
wnd:Label { text = "Total", x = 44, y = 292, w = 120 }
wnd:Label { "BulkPrice", x = 180, y = 292, w = 320 }
wnd:Button { "Close0", text = "Cancel", style = "secondary", x = 80, bottom = 32 }
wnd:Button { "Purchase", text = "Buy", default = true, right = 80, bottom = 32 }
