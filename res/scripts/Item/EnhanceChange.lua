-- Changes the refine type of a refined equipment: the equipment, a change essence of a grade that suits its level,
-- and the new type. It stands left of the package.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Change refine", w = 548, h = 520, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

wnd:Label { "PutEquipST", x = 40, y = 90, w = 230, align = "center" }
wnd:Slot { "Item0", x = 120, y = 124 }
wnd:Label { "PutMatST", x = 276, y = 90, w = 230, align = "center" }
wnd:Slot { "Item1", x = 356, y = 124 }
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 92, 96)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 92, 96)

wnd:Label { text = "New type", x = 48, y = 230, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhanceType", x = 190, y = 230, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 48, 264, RefineBench.OtherType)

wnd:Label { "NeedMoneyST", x = 48, y = 340, w = 140 }
wnd:Money { "Money", x = 190, y = 336, w = 140 }

wnd:Button { "ToShopMall", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32 }
wnd:Button { "ChangeBtn", text = "Change", right = 32, bottom = 28 }
