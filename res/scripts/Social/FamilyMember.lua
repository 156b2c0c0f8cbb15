-- The member page of the family window: the titles, the members four to a row and 24 to a page, a search, and the
-- buttons on members and titles. The hidden markers say where the grid's columns begin.

local page = Widgets.Root {}
Hud.PassTouches(page)

page:Heading { text = "Titles", x = 31, y = 70, w = 200 }
page:Frame { x = 31, y = 108, w = 200, h = 250 }
GUI:ListBoxCreate(page.handle, "TitlesLB", 43, 118, 176, 230)
page:Button { "TitleSetBtn", text = "Give", size = "small", x = 31, y = 370 }
page:Button { "TitleResetBtn", text = "Take", style = "secondary", size = "small", x = 135, y = 370 }
page:Button { "TitleEditBtn", text = "Titles", size = "small", x = 31, y = 418 }

page:Label { "SearchStatic", color = Widgets.Color.muted, x = 251, y = 74, w = 80, h = 30 }
page:Edit { "SearchStrEdit", x = 331, y = 70, w = 230, max = 14 }
page:Button { "SearchMemberBtn", image = Skin.Search, x = 569, y = 69 }
page:Frame { x = 251, y = 118, w = 410, h = 250 }
GUI:ListBoxCreate(page.handle, "MembersLB", 263, 128, 386, 230)
for column = 0, 3 do
    page:Label { "LBSplit" .. column, x = 263 + column * 97, y = 128, w = 1, h = 1, visible = false }
end
page:Button { "PrevBtn", image = Skin.Left, x = 251, y = 378 }
page:Label { "PageEdit", align = "center", x = 299, y = 382, w = 90, h = 36 }
page:Button { "NextBtn", image = Skin.Right, x = 393, y = 378 }
page:Label { text = "Members", color = Widgets.Color.muted, x = 461, y = 382, w = 100, h = 36 }
page:Label { "MemberNumEdit", x = 561, y = 382, w = 100, h = 36 }
page:Button { "AddMemberBtn", text = "Invite", size = "small", x = 251, y = 428 }
page:Button { "DelMemberBtn", text = "Remove", style = "secondary", size = "small", x = 355, y = 428 }
page:Button { "QuitMemberBtn", text = "Leave", style = "secondary", size = "small", x = 459, y = 428 }

page:Label { text = "Founded", color = Widgets.Color.muted, x = 681, y = 74, w = 90, h = 30 }
page:Label { "CreateTimeEdit", x = 771, y = 74, w = 110, h = 30 }
page:Frame { x = 681, y = 118, w = 200, h = 250 }
page:RichText { "InfoRE", font = "small", x = 691, y = 128, w = 180, h = 230 }
