-- A trade with another player: the partner's offer above, the own offer below, each with its gold, then the gold to
-- offer and the buttons. It stands left of the package, from which items are offered.

local Color = Widgets.Color
-- Its class cancels the trade on the close button; the escape key would leave the server's trade open.
local wnd = Widgets.Window { title = "Trade", w = 540, h = 688, x = 8, nativeClose = true, escape = false }

-- The partner
wnd:Label { "EditTargetName", x = 36, y = 76, w = 300, color = Color.heading }
wnd:Button { "TargetLock", text = "Locked", style = "secondary", size = "small", right = 36, y = 72 }
wnd:Frame { x = 28, right = 28, y = 112, h = 160 }
wnd:Grid { "TargetItem%d", first = 1, count = 10, columns = 5, gap = 8, x = 74, y = 120 }
wnd:Money { "TargetGold", x = 36, y = 282, w = 240 }

wnd:Image { image = Skin.Line, x = 28, right = 28, y = 330, h = 2 }

-- The own side
wnd:Label { text = "Your offer", x = 36, y = 346, w = 300, color = Color.heading }
wnd:Frame { x = 28, right = 28, y = 382, h = 160 }
wnd:Grid { "SelfItem%d", first = 1, count = 10, columns = 5, gap = 8, x = 74, y = 390 }
wnd:Money { "SelfGold", x = 36, y = 552, w = 240 }
wnd:Edit { "WndInputMoney", number = true, max = 9, x = 290, y = 548, w = 112 }
wnd:Button { "InputMoneyOK", text = "Offer", style = "secondary", size = "small", right = 28, y = 550 }

wnd:Button { "SelfLock", text = "Lock", style = "secondary", x = 28, bottom = 28 }
wnd:Button { "ExchangeCancel", text = "Cancel", style = "secondary", x = "center", bottom = 28 }
wnd:Button { "ExchangeOk", text = "Trade", right = 28, bottom = 28 }
