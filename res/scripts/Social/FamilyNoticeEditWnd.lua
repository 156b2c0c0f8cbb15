-- The leader's editor of the family notice.

local wnd = Widgets.Window { title = "Family notice", w = 560, h = 460, close = "CloseBtn", nativeClose = true }
wnd:Frame { x = 28, y = Widgets.Top, right = 28, h = 280 }
wnd:Edit { "NoticeRE", lines = true, max = 900, x = 40, y = Widgets.Top + 12, w = 480, h = 256 }
GUI:ScrollBarVCreate(wnd.handle, "NotiVScrBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack,
    510, Widgets.Top + 12, 256)
wnd:Button { "CancelBtn", text = "Cancel", style = "secondary", x = 120, bottom = 26 }
wnd:Button { "ConfirmBtn", text = "Save", right = 120, bottom = 26 }
