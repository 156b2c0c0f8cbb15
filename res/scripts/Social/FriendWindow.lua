-- The address book: the own card, three lists on tabs, a search and a button to add a friend by name. Its class
-- fills the lists and places it.

local wnd = Widgets.Window { title = "Friends", w = 460, h = 600, close = "CloseBtn", nativeClose = true }

-- The own card
wnd:Frame { skin = Skin.Card, x = 28, y = Widgets.Top, right = 28, h = 104 }
wnd:Image { image = Skin.Slot, x = 40, y = Widgets.Top + 12, w = 80, h = 80 }
wnd:Image { "AvatarImg", x = 44, y = Widgets.Top + 16, w = 72, h = 72 }
wnd:Label { "NameEdit", color = Widgets.Color.heading, x = 136, y = Widgets.Top + 12, right = 40, h = 30 }
wnd:Label { "ProfessionEdit", x = 136, y = Widgets.Top + 44, w = 140, h = 26 }
wnd:Label { "GradeEdit", color = Widgets.Color.muted, x = 136, y = Widgets.Top + 70, w = 140, h = 26 }

-- The lists: the class shows the one of the current tab
local TABS_Y = Widgets.Top + 116
wnd:Tabs { tabs = { { "FriendBtn", "Friends" }, { "RecentContactBtn", "Recent" }, { "BlackListBtn", "Enemies" } },
    x = 28, y = TABS_Y }
local LIST_Y = TABS_Y + 54
wnd:Frame { x = 28, y = LIST_Y, right = 28, h = 266 }
for _, name in ipairs { "FriendLB", "RecentContactLB", "BlackListLB" } do
    local list = GUI:ListBoxCreate(wnd.handle, name, 40, LIST_Y + 10, 380, 246)
    GUI:ListBoxSetFillAllLineBack(list, false)
end
-- The class writes it while the list of the tab is empty.
wnd:Label { "EmptyNotice", align = "center", color = Widgets.Color.muted, x = 40, y = LIST_Y + 110, w = 380 }

-- The search, and adding by name
local BOTTOM_Y = LIST_Y + 280
wnd:Edit { "SearchEdit", x = 28, y = BOTTOM_Y, w = 230, max = 14 }
wnd:Button { "SearchBtn", image = Skin.Search, x = 266, y = BOTTOM_Y - 1 }
wnd:Button { "AddFriendBtn", text = "Add", size = "small", right = 28, y = BOTTOM_Y + 1 }
