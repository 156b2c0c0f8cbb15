-- The main bar's way to the recharge window, and the amounts that it offers.

Import("Hud")

Recharge = {
    --- Whole units of money; each buys a hundred ingots.
    Amounts = { 6, 30, 68, 98, 198, 328, 648 },
}

Hud.AddMenuButton { "RechargeBtn", text = "Recharge", icon = HudIcon.gift, order = 85, onTap = function()
    CL:OnPaymentWindow()
end }
