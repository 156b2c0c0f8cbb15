-- The second refine: equipment, refine stones and an optional luck stone, with the chance of success shown. It
-- stands left of the package.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Fine refine", w = 548, h = 620, x = 4, nativeClose = true }
wnd:Frame { x = 24, right = 24, y = Widgets.Top, bottom = 96 }

local CELLS = { { "Item0", "StcItem0", 72 }, { "Item1", "StcItem1", 238 }, { "Item2", "StcItem2", 404 } }
for _, cell in ipairs(CELLS) do
    wnd:Label { cell[2], x = cell[3] - 30, y = 90, w = 132, align = "center" }
    wnd:Slot { cell[1], x = cell[3], y = 120 }
end
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 44, 92)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 44, 92)

wnd:Label { text = "Refine type", x = 48, y = 222, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhaceTypeEdit", x = 190, y = 222, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 48, 254)

wnd:Label { text = "Stones needed", x = 48, y = 320, w = 150, color = Color.muted }
wnd:Label { "EditItem1Num", x = 200, y = 320, w = 60 }
wnd:Label { "StcMoney", x = 280, y = 320, w = 60 }
wnd:Label { "EditMoney", x = 340, y = 320, w = 120 }
wnd:Label { "StcSuccessPct", x = 48, y = 356, w = 150 }
wnd:Label { "EditSuccessPct", x = 200, y = 356, w = 70 }
wnd:Label { text = "Up to level", x = 280, y = 356, w = 110, color = Color.muted }
wnd:Edit { "AutoEnhanceLevelEdit", text = tostring(#EquipmentEnhanceParam2), number = true, max = 2, x = 400, y = 346, w = 90 }

wnd:RichText { "RichEditDesc", x = 48, right = 72, y = 404, h = 96 }
local bar = GUI:ScrollBarVCreate(wnd.handle, "VScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 96)
wnd:Adopt(bar, { x = 484, y = 404 })

wnd:Button { "BuyGeam", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32 }
wnd:Button { "AutoEnhance", text = "Auto", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "Enhance", text = "Refine", right = 32, bottom = 28 }
