-- The players who asked to join the family, ten to a page, each with an accept and a refuse button.

local wnd = Widgets.Window { title = "Applicants", w = 460, h = 560, close = "CloseBtn", nativeClose = true }
local LIST_Y = Widgets.Top + 36
-- Over the list's columns, in the small font, which leaves room between them.
for _, column in ipairs { { "Name", 40, 85 }, { "Level", 125, 55 }, { "Job", 180, 80 } } do
    wnd:Label { text = column[1], font = "small", color = Widgets.Color.muted, x = column[2], y = Widgets.Top,
        w = column[3], h = 30 }
end
wnd:Frame { x = 28, y = LIST_Y, right = 28, h = 300 }
GUI:ListBoxCreate(wnd.handle, "ApplierLB", 40, LIST_Y + 6, 290, 290)
wnd:Button { "AcceptBtn", image = FamilyArt.Accept, x = 340, y = LIST_Y + 2, visible = false }
wnd:Button { "RefuseBtn", image = FamilyArt.Refuse, x = 374, y = LIST_Y + 2, visible = false }
for row = 0, 9 do
    wnd:Button { "AcceptBtn_" .. row, image = FamilyArt.Accept, x = 340, y = LIST_Y + 2 + 28 * row, visible = false }
    wnd:Button { "RefuseBtn_" .. row, image = FamilyArt.Refuse, x = 374, y = LIST_Y + 2 + 28 * row, visible = false }
end
local PAGER_Y = LIST_Y + 312
wnd:Button { "PrevBtn", image = Skin.Left, x = 28, y = PAGER_Y }
wnd:Label { "PageEdit", align = "center", x = 76, y = PAGER_Y + 4, w = 90, h = 36 }
wnd:Button { "NextBtn", image = Skin.Right, x = 170, y = PAGER_Y }
wnd:Label { text = "In all", color = Widgets.Color.muted, x = 250, y = PAGER_Y + 4, w = 80, h = 36 }
wnd:Label { "NumEdit", x = 330, y = PAGER_Y + 4, w = 100, h = 36 }
wnd:Button { "ClearList", text = "Refuse all", style = "secondary", x = 28, bottom = 26 }
wnd:Button { "CloseList", text = "Close", right = 28, bottom = 26 }
