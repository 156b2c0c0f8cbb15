-- The smith's refine: the equipment on the left, its refine stones on the right, the refine type to give it, and the
-- level up to which automatic refining goes. It stands left of the package, which keeps the right.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Refine", w = 548, h = 560, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

RefineBench.Slot(wnd, "Item0", "Equipment", 120, 124)
RefineBench.Slot(wnd, "Item1", "Refine stones", 356, 124)
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 92, 96)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 92, 96)

wnd:Label { text = "Refine type", x = 48, y = 230, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhaceTypeEdit", x = 190, y = 230, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 48, 264)

wnd:Label { text = "Stones needed", x = 48, y = 334, w = 150, color = Color.muted }
wnd:Label { "PearNum", x = 200, y = 334, w = 60 }
wnd:Label { text = "Gold", x = 280, y = 334, w = 60, color = Color.muted }
wnd:Money { "Money", x = 340, y = 330, w = 160 }
wnd:Label { text = "Refine up to level", x = 48, y = 390, w = 200, color = Color.muted }
wnd:Edit { "AutoEnhanceLevelEdit", text = tostring(#EquipmentEnhanceParam), number = true, max = 2, x = 250, y = 380, w = 90 }

wnd:Button { "BuyGeam", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32 }
wnd:Button { "AutoEnhance", text = "Auto", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "Enhance", text = "Refine", right = 32, bottom = 28 }
