-- The second refine: equipment, refine stones and an optional luck stone, with the chance of success shown.

local Color = Widgets.Color
local wnd = Widgets.Window { title = "Fine refine", w = 700, h = 620, nativeClose = true }
wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 96 }

local CELLS = { { "Item0", "StcItem0", 110 }, { "Item1", "StcItem1", 310 }, { "Item2", "StcItem2", 510 } }
for _, cell in ipairs(CELLS) do
    wnd:Label { cell[2], x = cell[3] - 30, y = 90, w = 132, align = "center" }
    wnd:Slot { cell[1], x = cell[3], y = 120 }
end
RefineBench.Burst(wnd, "EnhanceOK", RefineArt.Success, 82, 92)
RefineBench.Burst(wnd, "EnhanceFail", RefineArt.Failure, 82, 92)

wnd:Label { text = "Refine type", x = 56, y = 222, w = 140, color = Color.muted }
local chosen = wnd:Label { "EnhaceTypeEdit", x = 200, y = 222, w = 200, color = Color.heading }
RefineBench.TypeChoice(wnd, chosen, 56, 254)

wnd:Label { text = "Stones needed", x = 56, y = 320, w = 160, color = Color.muted }
wnd:Label { "EditItem1Num", x = 220, y = 320, w = 80 }
wnd:Label { "StcMoney", x = 320, y = 320, w = 90 }
wnd:Label { "EditMoney", x = 420, y = 320, w = 120 }
wnd:Label { "StcSuccessPct", x = 56, y = 356, w = 160 }
wnd:Label { "EditSuccessPct", x = 220, y = 356, w = 80 }
wnd:Label { text = "Refine up to level", x = 320, y = 356, w = 190, color = Color.muted }
wnd:Edit { "AutoEnhanceLevelEdit", text = tostring(#EquipmentEnhanceParam2), number = true, max = 2, x = 520, y = 346, w = 90 }

wnd:RichText { "RichEditDesc", x = 56, right = 80, y = 404, h = 96 }
local bar = GUI:ScrollBarVCreate(wnd.handle, "VScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 96)
wnd:Adopt(bar, { x = 620, y = 404 })

-- The mall has yet to open its doors.
wnd:Button { "BuyGeam", text = "Mall", style = "secondary", size = "small", x = 32, bottom = 32, visible = false }
wnd:Button { "AutoEnhance", text = "Auto", style = "secondary", right = 184, bottom = 28 }
wnd:Button { "Enhance", text = "Refine", right = 32, bottom = 28 }
