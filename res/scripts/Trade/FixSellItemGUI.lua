-- Selling to a merchant or repairing at a smith: the items that qualify on the left, the chosen one on the right.

local Color = Widgets.Color
local ROWS, ROW_H = 30, 84
local wnd = Widgets.Window { title = "Merchant", w = 900, h = 600, nativeClose = true }

wnd:Frame { x = 28, y = 80, w = 440, bottom = 28 }
local list = wnd:Scroll { "ItemList", x = 36, y = 88, w = 424, bottom = 36 }
GUI:WndSetUserData(list.handle, ROWS, 0) -- the rows that the class fills
for row = 0, ROWS - 1 do
    local y = row * (ROW_H + 6)
    list:Image { "ItemBack" .. row, image = Shop.Cell, x = 0, y = y, w = 424, h = ROW_H, touch = true }
    list:Slot { "Item" .. row, x = 8, y = y + 6 }
    list:Label { "ItemName" .. row, x = 92, y = y + 12, w = 240, color = Color.heading }
    list:Label { "ItemCount" .. row, x = 92, y = y + 46, w = 160, color = Color.muted }
    list:Label { "Equip" .. row, text = "Worn", x = 92, y = y + 46, w = 80, color = Color.good }
end

wnd:Frame { x = 488, right = 28, y = 80, bottom = 28 }
wnd:Slot { "Item", x = 508, y = 100 }
wnd:Label { "name", x = 596, y = 112, w = 260, color = Color.heading }
wnd:RichText { "info", x = 508, y = 190, right = 48, h = 150 }
wnd:Label { "Edit", x = 508, y = 366, right = 48, color = Color.gold }
-- What the player holds, beside what the merchant offers.
wnd:Money { "Gold", x = 508, y = 420, w = 220 }
wnd:Button { "OK", text = "Sell", x = 610, bottom = 52 }
