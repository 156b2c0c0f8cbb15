-- What a character says, in the classic look. A talk that is a form lies over "NpcTalkContent".

local wnd = Widgets.Window { w = 620, h = 440, close = false }
local back = wnd:Group({ "TouchBg", w = wnd.w, h = wnd.h }):Group { "BkImg", w = wnd.w, h = wnd.h }

back:Image { image = Skin.TitleBar, x = "center", y = 12 }
back:Label {
    "NpcNameEdit", x = "center", y = 12, w = 380, h = 48, align = "center", font = "large", color = Widgets.Color.heading,
}
back:Button { "Close", image = Skin.Close, right = 12, y = 12 }
back:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 28 }
back:RichText { "NpcTalkContent", x = 48, right = 48, y = 92, h = 304, gap = 14, links = true }
