-- What a character says, when the server has switched the classic look off. The class adds the background, the
-- portrait, the text and the quests, and sizes the window; these two keep to its top left corner.

local wnd = Widgets.Root { w = 326, h = 60 }
GUI:WndSetIsESCClose(wnd.handle, true)
local close = wnd:Button { "Close", image = Skin.Close, x = 12, y = 12 }
local name = wnd:Label { "NpcName", x = 24, y = 236, w = 278, align = "center", font = "large", color = Widgets.Color.heading }
GUI:SetLocalZOrder(close.handle, 20)
GUI:SetLocalZOrder(name.handle, 20)
