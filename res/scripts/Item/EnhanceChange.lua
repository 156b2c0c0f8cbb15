-- Changes the refine type of a refined equipment: the equipment, a change essence of a grade that suits its level,
-- and the new type.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Change refine", w = 620, h = 520, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 96 }

wnd:Label { "PutEquipST", x = 56, y = 90, w = 250, align = "center" }
wnd:Slot { "Item0", x = 146, y = 124 }
wnd:Label { "PutMatST", x = 320, y = 90, w = 250, align = "center" }
wnd:Slot { "Item1", x = 410, y = 124 }
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 118, 96)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 118, 96)

wnd:Label { text = "New type", x = 56, y = 230, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhanceType", x = 200, y = 230, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 56, 264)

wnd:Label { "NeedMoneyST", x = 56, y = 340, w = 140 }
wnd:Money { "Money", x = 200, y = 336, w = 140 }

-- The mall has yet to open its doors.
wnd:Button { "ToShopMall", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32, visible = false }
wnd:Button { "ChangeBtn", text = "Change", right = 32, bottom = 28 }
