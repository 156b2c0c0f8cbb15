-- The package items that may go onto the stall; the chosen one's tip on the right.

local wnd = Widgets.Window { title = "Pick an item", w = 860, h = 600, nativeClose = true }
wnd:Frame { x = 28, y = 80, w = 420, bottom = 100 }
wnd:Scroll { "PackageItemList", x = 44, y = 96, w = 400, bottom = 116 }
wnd:Frame { x = 466, y = 80, right = 28, bottom = 100 }
wnd:Scroll { "GUITipPanel", x = 474, y = 88, right = 36, bottom = 108 }
wnd:Button { "EquipUpload", text = "Put on stall", right = 28, bottom = 28 }
