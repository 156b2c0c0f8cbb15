-- The player's status page; the button below opens the window that spends attribute points.

local page = Character.StatusPage(true)
page:Button {
    "AddPoints", text = "Points", style = "secondary", size = "small", right = 52, bottom = 36,
    onTap = function()
        CL:OnEhanceRolePreperyWindow()
    end,
}
