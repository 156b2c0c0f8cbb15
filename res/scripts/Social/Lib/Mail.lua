-- The main bar's way to the mailbox.

Import("Hud")

Hud.AddMenuButton {
    "Mail", text = "Mail", icon = HudIcon.mail, order = 60,
    onTap = function()
        CL:OnMailWindow()
    end,
}
