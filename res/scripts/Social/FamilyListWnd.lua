-- The families of the server, ten to a page, each with a button to apply; and the way to found one.

local wnd = Widgets.Window { title = "Families", w = 480, h = 580, close = "CloseBtn", nativeClose = true }
local LIST_Y = Widgets.Top + 36
wnd:Label { "LBSplit0", text = "Family", color = Widgets.Color.muted, x = 40, y = Widgets.Top, w = 160, h = 30 }
wnd:Label { "LBSplit1", text = "Leader", color = Widgets.Color.muted, x = 200, y = Widgets.Top, w = 160, h = 30 }
wnd:Label { text = "Family", color = Widgets.Color.muted, x = 40, y = Widgets.Top, w = 160, h = 30 }
wnd:Label { text = "Leader", color = Widgets.Color.muted, x = 200, y = Widgets.Top, w = 160, h = 30 }
wnd:Frame { x = 28, y = LIST_Y, right = 28, h = 300 }
GUI:ListBoxCreate(wnd.handle, "FamilyLB", 40, LIST_Y + 6, 320, 290)
-- The window writes it while the list is empty.
wnd:Label {
    "EmptyNotice", align = "center", color = Widgets.Color.muted, x = 40, y = LIST_Y + 120, w = 400, visible = false,
}
wnd:Button { "ApplyBtn", image = FamilyArt.Apply, x = 390, y = LIST_Y + 2, visible = false }
for row = 0, 9 do
    wnd:Button { "ApplyBtn_" .. row, image = FamilyArt.Apply, x = 390, y = LIST_Y + 2 + 28 * row, visible = false }
end
local PAGER_Y = LIST_Y + 312
wnd:Button { "PrevBtn", image = Skin.Left, x = 28, y = PAGER_Y }
wnd:Label { "PageEdit", align = "center", x = 76, y = PAGER_Y + 4, w = 90, h = 36 }
wnd:Button { "NextBtn", image = Skin.Right, x = 170, y = PAGER_Y }
wnd:Label { text = "In all", color = Widgets.Color.muted, x = 250, y = PAGER_Y + 4, w = 80, h = 36 }
wnd:Label { "NumEdit", x = 330, y = PAGER_Y + 4, w = 100, h = 36 }
wnd:Button { "CreateBtn", text = "Found a family", size = "large", x = "center", bottom = 26, onTap = function()
    CL:DoSubmitForm("FoundFamily", "main", "")
end }
