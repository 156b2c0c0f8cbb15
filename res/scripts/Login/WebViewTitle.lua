-- The bar over a web page. The page begins 80 pixels down.

local wnd = Widgets.Root { x = 0, y = 0 }
local bar = wnd:Group { "WebViewTitle", x = 0, right = 0, y = 0, h = 80, solid = true }
bar:Frame { skin = Skin.InnerPanel }
bar:Label {
    "Title", x = 80, right = 80, y = 16, h = 48, align = "center", font = "large", color = Widgets.Color.heading,
}
bar:Button { "Btn_close", image = Skin.Close, right = 16, y = 16 }
