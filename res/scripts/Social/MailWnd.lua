-- One mail: who sent it, what it says, and what it brings. A tap on an attachment takes it.

local wnd = Widgets.Window { title = "Letter", w = 560, h = 580, close = "CLOSE", nativeClose = true }
wnd:Label { text = "From", x = 28, y = Widgets.Top + 4, w = 80 }
wnd:Label { "GUI_EDT_SENDER", x = 108, y = Widgets.Top + 4, w = 420, color = Widgets.Color.heading }
wnd:Frame { x = 28, right = 28, y = Widgets.Top + 44, h = 200 }
wnd:RichText { "GUI_EDT_TEXT", x = 42, y = Widgets.Top + 56, w = 476, h = 176 }

local money = Widgets.Top + 260
wnd:Money { "GUI_EDT_GOLD", x = 28, y = money, w = 160 }
wnd:Button { "GETGOLD", text = "Take", size = "small", x = 196, y = money, w = 72 }
wnd:Money { "GUI_EDT_YUANBAO", icon = Skin.Ingot, x = 292, y = money, w = 160 }
wnd:Button { "GETYUANBAO", text = "Take", size = "small", right = 28, y = money, w = 72 }

wnd:Label { text = "Attachments: tap one to take it", font = "small", x = 28, y = money + 50, w = 400 }
wnd:Grid { "ITEM%d", first = 0, count = 5, columns = 5, size = 64, gap = 18, x = 44, y = money + 78 }

wnd:Button { "CLOSE2", text = "Close", style = "secondary", x = 28, bottom = 28 }
wnd:Button { "DELETE", text = "Delete", style = "secondary", right = 28, bottom = 28 }
