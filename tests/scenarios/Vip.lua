-- The VIP panel from the main bar: buy a level, use the privilege that it opens, and buy a single privilege.

quick_enter { name = "Patron", job = 1 }
server("ingots", "Patron", "500")

tap_menu("VipBtn")
wait_for("VipWnd/VipAction0/Button")
wait_until(function() return text_of("VipWnd/EditPage") == "1/1" end, 2000, "the list")
expect(is_shown("VipWnd/VIP0"), "no VIP level yet")
expect(not control("VipWnd/BtnNext").enabled, "a single page")
expect_caption_fits("VipWnd/VipAction0/Button", "Warehouse Pass")
expect_caption_fits("VipWnd/VipAction1/Button", "Smith Pass")
screenshot("panel")

-- Taps on the level badge and on a privilege's icon tell of them.
tap("VipWnd/VIP0")
wait_until(function() return find_text("VIP level 0") end, nil, "the level's tip")
tap(1260, 700)
wait_gone("GUITipPanel")
tap("VipWnd/VipAction0/Icon")
wait_until(function() return find_text("From VIP level") end, nil, "the privilege's tip")
screenshot("privilege-tip")
tap(1260, 700)
wait_gone("GUITipPanel")

-- A stray purchase answer is not taken for ours.
local sent = server_received("VipItemListReq")
tap("VipWnd/BtnBuyVip")
wait_for("VipLevelSel/ImgLvl0")
tap("VipLevelSel/BtnOk")
wait_for_text("Choose a level first.")
tap("BoxVipLevelSel/MessageBox_OK")
tap("VipLevelSel/ImgLvl0")
tap("VipLevelSel/BtnOk")
wait_for_text("Raise your VIP level from 0 to 1 for 100 ingots?")
screenshot("level")
tap("BoxVipLevelSel/MessageBox_OK")
wait_for_text("Thank you for your purchase.")
tap("MessageBox_OK")
wait_until(function() return is_shown("VipWnd/VIP1") end, 3000, "VIP level 1")
expect_equal(server("ingots", "Patron"), "400")
expect(server_received("VipItemListReq") > sent, "the list asked for again")
tap("VipLevelSel/BtnCancel")
wait_gone("VipLevelSel")

-- The level opens the warehouse pass: using it opens the warehouse here.
tap("VipWnd/VipAction0/Button")
wait_for("WareHouse")
screenshot("warehouse")
tap("WareHouse/Close")
wait_gone("WareHouse")

-- The smith needs level 2, or a purchase of its own.
tap("VipWnd/VipAction1/Button")
wait_for_text("Pay 20 ingots for Smith Pass?")
tap("BoxVipAction1/MessageBox_OK")
wait_for_text("Thank you for your purchase.")
tap("MessageBox_OK")
wait_until(function() return server("ingots", "Patron") == "380" end, 2000, "the smith paid")
tap("VipWnd/VipAction1/Button")
wait_for("FixSellItemGUI")
screenshot("smith")
