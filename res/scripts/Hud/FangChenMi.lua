-- The reminder to rest, which the server's play-time form opens after every full hour in the world. It is opened on the
-- desktop, so it makes its own window; a later reminder takes the place of one that is still open.

local NAME = "FangChenMi"

local earlier = Widgets.Screen():Find(NAME)
if earlier then
    earlier:Close()
end

local wnd = Widgets.Window { NAME, title = "Time for a rest", w = 560, h = 330, dim = true, z = 40 }
wnd:Frame { x = 28, right = 28, y = 76, h = 150 }
wnd:Image { image = Glyph.clock, x = 52, y = 126 }
wnd:RichText {
    "Message", x = 116, right = 48, y = 92, h = 120,
    text = "You have been in the world for a long while. Stand up, stretch, rest your eyes and drink some water: "
        .. "the world will wait for you.",
}
wnd:Button {
    "Leave", text = "Take a break", style = "secondary", x = 70, bottom = 28,
    onTap = function()
        wnd:Close()
        CL:QuiteToLogin()
    end,
}
wnd:Button {
    "PlayOn", text = "Play on", right = 70, bottom = 28, default = true,
    onTap = function()
        wnd:Close()
    end,
}
