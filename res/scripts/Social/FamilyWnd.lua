-- The family window: the family's name, the four page buttons and the member page's two extras. The pages have
-- scripts of their own; the class places them under the page buttons.

local wnd = Widgets.Window { title = "Family", w = 920, h = 640, close = "CloseBtn", nativeClose = true }
wnd:Tabs {
    tabs = {
        { "FamilyMainPage", "Notice" }, { "FamilyRelationPage", "Relations" }, { "FamilyMemberPage", "Members" },
        { "FamilyChatPage", "Chat" },
    },
    x = 28, y = 72,
}
wnd:Label { "NameEdit", font = "large", x = 560, y = 72, w = 170, h = 46 }
wnd:Label { "FamilyID", x = 560, y = 72, w = 10, h = 10 }
wnd:Check { "ShowOnlineCB", text = "Online only", x = 740, y = 82 }
wnd:Frame { x = 28, y = 122, right = 28, bottom = 26 }
wnd:Button { "ApplyListBtn", text = "Applicants", right = 40, bottom = 40, visible = false }
