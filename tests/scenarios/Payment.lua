-- The recharge from the main bar: the bonus of each amount, the order panel, the refusals of the free amount, and the
-- ingots that arrive once the practice gate has confirmed the order.

forbid_keys()
quick_enter { name = "Ann", job = 1 }
forbid_in_log(server("agentkey"))

local function ingots()
    return text_of("Package/YuanBao")
end

tap_menu("Pakage")
wait_for("Package/YuanBao")
local before = ingots()
tap("Package/Close")

tap_menu("RechargeBtn")
wait_for("PaymentWnd/ChargeWnd/BtnBg1/BtnCharge")
-- Each button shows its price.
for _, price in ipairs { "6", "30", "68", "98" } do
    wait_for_text("￥" .. price)
end
-- The bonus tiers arrive from the gate: 30 earns 10 percent, 6 nothing.
wait_until(function() return is_shown("PaymentWnd/BtnBg2/bonus") end, nil, "the bonus of 30")
expect(not is_shown("PaymentWnd/BtnBg1/bonus"), "no bonus for 6")
-- The "+" before the digits lies clear of the tile's border.
local tile, plus = control("PaymentWnd/BtnBg2/Tile"), control("PaymentWnd/BtnBg2/percent")
expect(plus.x - plus.width / 2 >= tile.x - tile.width / 2 + 12, "the + inside the tile's border")
screenshot("1-amounts")

-- A free amount below 1 or too large is refused, and nothing is ordered.
for _, case in ipairs { { "0", "at least 1" }, { "abc", "at least 1" }, { "100000000", "too large" } } do
    fill("PaymentWnd/OtherWnd/Cash", case[1])
    tap("PaymentWnd/OtherWnd/Btn_Confirm")
    wait_for_text(case[2])
    tap("MessageBox/MessageBox_OK")
    wait_gone("MessageBox")
end
expect(not is_shown("PaymentWnd/OrderWnd"), "no order panel")

tap("PaymentWnd/BtnBg2/BtnCharge")
wait_for("PaymentWnd/OrderWnd/AliPayBG")
expect_equal(text_of("PaymentWnd/OrderWnd/RMB"), "30")
expect_equal(text_of("PaymentWnd/OrderWnd/BonusPercent"), "10%")
screenshot("2-order")

-- The desktop has no WeChat, which is not offered; Alipay's order goes to the gate, which confirms it, and the window
-- says so once the ingots have arrived.
expect(not is_shown("PaymentWnd/OrderWnd/WechatBG"), "no WeChat Pay on the desktop")
tap("PaymentWnd/OrderWnd/AliPayBG")
wait_for_text("Payment received: 3300 ingots")
screenshot("3-paid")
tap("MessageBox/MessageBox_OK")
tap("PaymentWnd/Close")
wait_gone("PaymentWnd")

tap_menu("Pakage")
wait_for("Package/YuanBao")
wait_until(function() return ingots() ~= before end, nil, "the ingots")
expect_equal(tonumber(ingots()) - tonumber(before), 3300)
screenshot("4-ingots")
