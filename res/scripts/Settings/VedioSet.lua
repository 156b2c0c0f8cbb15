local wnd = Settings.Popup { title = "Video", w = 580, h = 480 }
local screen = Widgets.Screen()

wnd:Label { text = "Screen size", x = 52, y = 106 }
wnd:Combo { "ScreenSize", rows = { screen.w .. " x " .. screen.h }, x = 230, y = 100, w = 280 }
wnd:Check { "WindowStyle", text = "In a window", x = 52, y = 168, enabled = false }
wnd:Check { "SkinFrame", text = "With a frame", checked = true, x = 52, y = 236, enabled = false }
wnd:Image { image = Skin.Line, x = 52, right = 52, y = 298 }
wnd:Label { text = "The device decides how the game is shown.", color = Widgets.Color.muted, x = 52, right = 52, y = 326 }
