-- The advanced warehouse: 144 cells, forty to a page. A page button tells the window which page to show.

local wnd = Widgets.Window { title = "Vault", w = 712, h = 640, x = 16, nativeClose = true }
local pages = {}
for page = 0, 3 do
    pages[page + 1] = { "VaultPage" .. page, "Page " .. page + 1 }
end
wnd:Frame { x = 28, right = 28, y = 110, h = 412 }
wnd:Tabs { tabs = pages, y = 66, onSelect = function(index)
    GUI:WndSetParam(wnd.handle, index - 1)
end }
wnd:Grid { "Item%d", first = 0, count = 40, columns = 8, x = 47, y = 124 }
wnd:Button { "ToShopMall", text = "Mall", style = "secondary", size = "small", x = 28, bottom = 32, visible = false }
wnd:Button { "SortOut", text = "Sort", right = 32, bottom = 28 }
