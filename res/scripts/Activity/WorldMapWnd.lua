-- The world overview. Its class puts a button for each region of the world-icon table at the table's place.

local wnd = Widgets.Window { title = "The world", w = 900, h = 560, close = "CloseBtn", nativeClose = true }
wnd:Frame { x = 28, right = 28, y = 76, bottom = 28 }
wnd:Image { image = WorldMapArt.Sea, x = 38, y = 86 }
