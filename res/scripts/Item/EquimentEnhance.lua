-- The smith's refine: the equipment on the left, its refine stones on the right, the refine type to give it, and the
-- level up to which automatic refining goes.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Refine", w = 640, h = 560, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 96 }

RefineBench.Slot(wnd, "Item0", "Equipment", 150, 124)
RefineBench.Slot(wnd, "Item1", "Refine stones", 418, 124)
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 122, 96)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 122, 96)

wnd:Label { text = "Refine type", x = 56, y = 230, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhaceTypeEdit", x = 200, y = 230, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 56, 264)

wnd:Label { text = "Stones needed", x = 56, y = 334, w = 160, color = Color.muted }
wnd:Label { "PearNum", x = 220, y = 334, w = 100 }
wnd:Label { text = "Gold needed", x = 340, y = 334, w = 130, color = Color.muted }
wnd:Money { "Money", x = 470, y = 330, w = 120 }
wnd:Label { text = "Refine up to level", x = 56, y = 390, w = 200, color = Color.muted }
wnd:Edit { "AutoEnhanceLevelEdit", text = tostring(#EquipmentEnhanceParam), number = true, max = 2, x = 260, y = 380, w = 90 }

-- The mall has yet to open its doors.
wnd:Button { "BuyGeam", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32, visible = false }
wnd:Button { "AutoEnhance", text = "Auto", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "Enhance", text = "Refine", right = 32, bottom = 28 }
