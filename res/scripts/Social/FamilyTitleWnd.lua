-- The title dialog: gives the chosen member a title, or creates, renames and deletes the family's titles.

local wnd = Widgets.Window { title = "Titles", w = 420, h = 520, close = "CloseBtn", nativeClose = true }
wnd:Frame { x = 28, y = Widgets.Top, right = 28, h = 300 }
GUI:ListBoxCreate(wnd.handle, "TitlesLB", 40, Widgets.Top + 10, 340, 280)
wnd:Button { "SetBtn", text = "Give", x = "center", bottom = 90 }
wnd:Button { "CreateBtn", text = "New", size = "small", x = 28, bottom = 90 }
wnd:Button { "EditBtn", text = "Rename", size = "small", x = 132, bottom = 90 }
wnd:Button { "DelBtn", text = "Delete", style = "secondary", size = "small", x = 236, bottom = 90 }
wnd:Button { "CancelBtn", text = "Done", style = "secondary", size = "small", x = "center", bottom = 30 }
