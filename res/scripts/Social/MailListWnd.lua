-- The mail list: system mail and player mail on a tab each, ten mails a page, the newest first, with the buttons that
-- open, delete and page. The window writes the line that says the list is empty.

local wnd = Widgets.Window { title = "Mail", w = 560, h = 600, close = "CLOSE", nativeClose = true }
wnd:Tabs { tabs = { { "GUI_BTN_SYS", "System" }, { "GUI_1", "Players" } }, x = 28, y = Widgets.Top }
wnd:Frame { x = 28, right = 28, y = Widgets.Top + 56, h = 300 }
local top = Widgets.Top + 66
for _, column in ipairs { { "From", 0 }, { "Sender", 72 }, { "Sent", 250 }, { "Expires", 372 } } do
    wnd:Label { text = column[1], font = "small", color = Widgets.Color.heading, x = 42 + column[2], y = top, w = 110 }
end
local list = GUI:ListBoxCreate(wnd.handle, "GUI_LIST_MAIL", 42, top + 28, 476, 252)
GUI:ListBoxSetFillAllLineBack(list, false)
GUI:ListBoxSetScrollBarImage(list, Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack)
wnd:Label { "GUI_EMPTY", align = "center", color = Widgets.Color.muted, x = 42, y = top + 120, w = 476 }

local row = Widgets.Top + 368
wnd:Button { "GUI_PREV", text = "<", style = "secondary", size = "small", x = 28, y = row }
wnd:Label { "GUI_PAGE", align = "center", x = 132, y = row + 8, w = 72 }
wnd:Button { "GUI_NEXT", text = ">", style = "secondary", size = "small", x = 212, y = row }
wnd:Button { "GUI_DELALL", text = "Delete all", style = "secondary", right = 28, y = row - 6 }
-- On the players' tab: that mail is only read here.
wnd:Label { "GUI_WRITE_NOTE", font = "small", color = Widgets.Color.muted, align = "center", x = 28, right = 28, y = row + 50, h = 20 }
wnd:Button { "GUI_CLOSE", text = "Close", style = "secondary", x = 28, bottom = 28 }
wnd:Button { "GUI_DELETE", text = "Delete", style = "secondary", x = "center", bottom = 28 }
wnd:Button { "GUI_OPEN", text = "Open", right = 28, bottom = 28 }
