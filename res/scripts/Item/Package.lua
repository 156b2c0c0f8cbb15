-- The player's bag: page tabs over forty cells, then the money, the weight and the buttons.

local wnd = Widgets.Window { title = "Bag", w = 712, h = 688, right = 16, nativeClose = true }
local pages = {}
for page = 0, 4 do
    pages[page + 1] = { "Page" .. page, "Page " .. page + 1 }
end
wnd:Frame { x = 28, right = 28, y = 110, h = 412 }
wnd:Tabs { tabs = pages, y = 66 }
wnd:Grid { "Item%d", first = 0, count = 40, columns = 8, x = 47, y = 124 }

local money = {
    { "YinLiang", Skin.Gold }, { "BindYinLiang", Skin.BoundGold },
    { "YuanBao", Skin.Ingot }, { "BindYuanBao", Skin.BoundIngot },
}
for index, field in ipairs(money) do
    wnd:Money { field[1], icon = field[2], x = 28 + (index - 1) * 166, y = 534, w = 158 }
end

wnd:Label { text = "Weight", x = 36, y = 582, w = 100, color = Widgets.Color.muted }
wnd:Bar { "PackageWeight", x = 34, y = 618, value = 0 }
wnd:Button { "ExtPackage", text = "Bags", style = "secondary", size = "small", right = 292, y = 600 }
wnd:Button { "Baitan", text = "Stall", style = "secondary", size = "small", right = 184, y = 600 }
wnd:Button { "SettlePackage", text = "Sort", right = 32, y = 594 }
