-- The history pane beside a friend chat: every stored line with the partner. Its class places it and fills it.

local wnd = Widgets.Window { w = 195, h = 318, close = false, escape = false }
wnd:Label { text = "History", color = Widgets.Color.heading, x = 16, y = 14, right = 16, h = 28 }
wnd:Frame { x = 12, y = 48, right = 12, bottom = 12 }
wnd:RichText { "FriendChatRecordRE", x = 18, y = 54, w = 140, h = 246, font = "small" }
GUI:ScrollBarVCreate(wnd.handle, "FriendChatRecordScroll", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb,
    Skin.ScrollTrack, 160, 54, 246)
