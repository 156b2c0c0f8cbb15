-- The package's button in the menu of the main bar.

Import("Hud")

Hud.AddMenuButton { "Pakage", text = "Bag", icon = HudIcon.bag, order = 10, onTap = function()
    CL:OnOpenPakage()
end }
