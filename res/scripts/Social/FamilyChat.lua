-- The chat page of the family window: the family channel's lines. Members speak on that channel of the chat.

local page = Widgets.Root {}
Hud.PassTouches(page)

page:Frame { x = 31, y = 70, w = 850, h = 390 }
page:RichText { "ChatContentRE", x = 43, y = 82, w = 826, h = 366 }
page:Label { text = "Speak to the family on the Family channel of the chat.", color = Widgets.Color.muted,
    x = 31, y = 470, w = 600, h = 30 }
