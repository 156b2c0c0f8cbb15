-- The players whose lines are hidden. It must fit between the top of the screen and the chat.

local wnd = Widgets.Window { title = "Blocked players", w = 440, h = 280, close = "CloseBtn", nativeClose = true }
wnd:Frame { x = 28, y = Widgets.Top, w = 270, bottom = 28 }
local list = GUI:ListBoxCreate(wnd.handle, "BlockList", 36, 80, 254, 164)
GUI:ListBoxSetFillAllLineBack(list, false)
GUI:ListBoxSetScrollBarImage(list, Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack)
wnd:Button { "AddBtn", text = "Add", size = "small", right = 32, y = 84 }
wnd:Button { "DeleteBtn", text = "Remove", style = "secondary", size = "small", right = 32, y = 134 }
