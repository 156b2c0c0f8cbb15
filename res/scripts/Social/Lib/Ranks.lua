-- The main bar's way to the top lists, which open when the server's first list arrives.

Import("Hud")

Hud.AddMenuButton {
    "Ranks", text = "Ranks", icon = HudIcon.trophy, order = 70,
    onTap = function()
        CL:OnOpenTop()
    end,
}
