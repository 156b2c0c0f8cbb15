-- The purchase of a VIP level: a card for each level, and the price is asked before buying.

local wnd = Widgets.Window { title = "Buy a VIP level", w = 700, h = 380, dim = true, nativeClose = true }
wnd:Frame { "ImgBack", x = 28, right = 28, y = 76, h = 190 }
for index = 0, 6 do
    local x = 60 + index * 84
    wnd:Image { "ImgLvl" .. index, image = VipArt.Card, x = x, y = 96, touch = true }
    wnd:Label { "Edit" .. index, font = "small", align = "center", x = x, y = 210, w = 72 }
end
wnd:Button { "BtnCancel", text = "Cancel", style = "secondary", x = 130, bottom = 26 }
wnd:Button { "BtnOk", text = "Buy", right = 130, bottom = 26, default = true }
