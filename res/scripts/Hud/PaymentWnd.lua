-- The recharge: a button for each amount, a field for any other, and the order panel that pays. Its class shows the
-- bonus that each amount earns and sends the order.

local CURRENCY = "￥"

local wnd = Widgets.Window { title = "Recharge", w = 760, h = 560, z = 40 }
local root = wnd:Group { "PaymentWnd", x = 0, y = 0, w = wnd.w, h = wnd.h }
local back = root:Group { "BackWnd", x = 0, y = 0, w = wnd.w, h = wnd.h }

local charge = back:Group { "ChargeWnd", x = 28, y = Widgets.Top, w = 704, h = 260 }
local order = back:Group { "OrderWnd", x = 28, y = Widgets.Top + 10, w = 704, h = 400, visible = false }
local other = back:Group { "OtherWnd", x = 28, y = Widgets.Top + 280, w = 704, h = 90 }

local rmb

local function ShowOrder(amount)
    charge:Show(false)
    other:Show(false)
    order:Show(true)
    rmb:SetText(tostring(amount))
end

local COLUMNS = 4
local TILE_INSET = 14
for index, amount in ipairs(Recharge.Amounts) do
    local column, row = (index - 1) % COLUMNS, math.floor((index - 1) / COLUMNS)
    -- The class puts the digits of the bonus from x 2 on (three digits) to 32, so the cell starts inside the tile's
    -- frame, clear of its border, and the frame reaches out to the left of it.
    local cell = charge:Group { "BtnBg" .. index, x = column * 176 + TILE_INSET, y = row * 128, w = 164 - TILE_INSET, h = 116 }
    cell:Frame { "Tile", skin = Skin.Panel, x = -TILE_INSET, w = 164 }
    cell:Label { "percent", text = "+", x = 2, y = 34, w = 12, h = 20, font = "small", color = Widgets.Color.good, visible = false }
    cell:Label { "bonus", text = "% bonus", x = 34, y = 34, w = 100, h = 20, font = "small", color = Widgets.Color.good, visible = false }
    local button = cell:Button { "BtnCharge", text = CURRENCY .. amount, x = 12 - TILE_INSET, y = 60, w = 140, param = amount }
    GUI:WndAddProperty(button.handle, "name", (amount * 100) .. " ingots")
    GUI:WndAddProperty(button.handle, "desc", "Ingots for " .. CURRENCY .. amount)
    button:On(Widgets.Event.tap, function()
        ShowOrder(amount)
    end)
    cell:Label { text = (amount * 100) .. " ingots", x = 8 - TILE_INSET, right = 8, y = 8, h = 24, align = "center", font = "small" }
end

other:Label { text = "Another amount", x = 0, y = 20, w = 180, h = 42 }
local cash = other:Edit { "Cash", x = 180, y = 20, w = 220, number = true, max = 10 }
other:Button { "Btn_Confirm", text = "Choose", x = 420, y = 18 }:On(Widgets.Event.tap, function()
    -- The class refuses the amounts outside these bounds, and says why.
    local amount = tonumber(cash:GetText())
    if amount and amount >= 1 and amount < 100000000 then
        ShowOrder(math.floor(amount))
    end
end)

order:Label { text = "Amount", x = 40, y = 20, w = 160, h = 42 }
order:Label { text = CURRENCY, x = 200, y = 20, w = 24, h = 42, color = Widgets.Color.gold }
rmb = order:Label { "RMB", text = "", x = 226, y = 20, w = 200, h = 42, color = Widgets.Color.gold }
order:Label { "Text7", text = "Bonus ingots", x = 40, y = 72, w = 160, h = 42, visible = false }
order:Label { "BonusPercent", text = "", x = 226, y = 72, w = 200, h = 42, color = Widgets.Color.good, visible = false }
order:Label { "CompanyName", text = "", x = 40, y = 124, right = 40, h = 42, color = Widgets.Color.muted }
order:Button { "AliPayBG", text = "Alipay", x = 120, y = 200, w = 200 }
order:Button { "WechatBG", text = "WeChat Pay", x = 384, y = 200, w = 200 }
order:Button { "ConfirmBtn", text = "Other amount", style = "secondary", x = "center", y = 290, w = 200 }:On(Widgets.Event.tap, function()
    order:Show(false)
    charge:Show(true)
    other:Show(true)
end)
