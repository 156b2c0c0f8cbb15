-- The notice page of the family window: the notice, the founding date and the family's news. The buttons edit the
-- notice and dismiss the family.

local page = Widgets.Root {}
Hud.PassTouches(page)

page:Heading { text = "Notice", x = 31, y = 70, w = 500 }
page:Frame { x = 31, y = 108, w = 520, h = 300 }
page:Edit { "NoticeRE", lines = true, x = 43, y = 120, w = 496, h = 276 }
GUI:ScrollBarVCreate(page.handle, "NotiVScrBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack,
    530, 120, 276)
page:Button { "NoticeEditBtn", text = "Edit", size = "small", x = 31, y = 424 }
page:Button { "FamilyDismissBtn", text = "Dismiss", style = "secondary", size = "small", x = 139, y = 424 }

page:Label { text = "Founded", color = Widgets.Color.muted, x = 575, y = 74, w = 110, h = 30 }
page:Label { "CreateTimeEdit", x = 685, y = 74, w = 180, h = 30 }
page:Heading { text = "News", x = 575, y = 112, w = 300 }
page:Frame { x = 575, y = 150, w = 300, h = 330 }
page:RichText { "InfoRE", font = "small", x = 587, y = 160, w = 276, h = 310 }
