-- The advanced warehouse: 144 cells, forty to a page. A page button tells the window which page to show. It stands left
-- of the package, as the warehouse does.

local wnd = Widgets.Window { title = "Vault", w = 548, h = 540, x = 4, nativeClose = true }
local pages = {}
for page = 0, 3 do
    pages[page + 1] = { "VaultPage" .. page, "Page " .. page + 1 }
end
wnd:Frame { x = 18, right = 18, y = 110, h = 324 }
wnd:Tabs { tabs = pages, x = 18, y = 66, gap = 2, onSelect = function(index)
    GUI:WndSetParam(wnd.handle, index - 1)
end }
wnd:Grid { "Item%d", first = 0, count = 40, columns = 8, size = 56, gap = 4, x = 34, y = 124 }
wnd:Button { "ToShopMall", text = "Mall", style = "secondary", size = "small", x = 28, bottom = 32 }
wnd:Button { "SortOut", text = "Sort", right = 32, bottom = 28 }
