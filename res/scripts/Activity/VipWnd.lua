-- The VIP panel. Its class fills the badge, the privileges in the eight "VipAction" places, and the filters.

local wnd = Widgets.Window { title = "VIP", w = 800, h = 660, nativeClose = true }
for level = 0, 7 do
    wnd:Image { "VIP" .. level, image = VipArt["Badge" .. level], x = 40, y = 80, touch = true }
end
wnd:RichText { "Desc", x = 150, right = 200, y = 80, h = 64 }
wnd:Button { "BtnBuyVip", text = "Buy a level", right = 36, y = 84, w = 150 }

for filter = 0, 7 do
    local x = 40 + filter * 90
    wnd:Button { "BtnFilter" .. filter, image = VipArt.Filter, x = x, y = 156 }
    wnd:Image { "ImgFilter" .. filter, image = VipArt["Caption" .. filter], x = x, y = 156 }
end

wnd:Frame { x = 28, right = 28, y = 206, bottom = 90 }
for index = 0, 7 do
    wnd:Group { "VipAction" .. index, x = 44 + (index % 4) * 182, y = 218 + math.floor(index / 4) * 172, w = 170, h = 160 }
end

wnd:Button { "BtnPrev", text = "Back", style = "secondary", x = 200, bottom = 28, w = 120 }
wnd:Label { "EditPage", align = "center", x = "center", bottom = 36, w = 120 }
wnd:Button { "BtnNext", text = "Next", style = "secondary", right = 200, bottom = 28, w = 120 }
