-- The hero panel: its level, the equipment on the left, and page buttons over the pages beside it. The
-- protection page fills the whole panel; each page has a script of its own.

-- The title is the hero's name.
local wnd = Widgets.Window { title = "Hero", titleName = "RoleName", w = 1260, h = 660, nativeClose = true }
wnd:Label { text = "Level", x = 40, y = 72, w = 70, color = Widgets.Color.muted }
wnd:Label { "RoleLevel", x = 110, y = 72, w = 80 }
wnd:Tabs {
    tabs = {
        { "HeroPropertyPage", "Numbers" }, { "HeroSkillPage", "Skills" }, { "HeroProtectPage", "Protection" },
        { "HeroPackagePage", "Equipment" },
    },
    x = 380, y = 66,
}
wnd:Button { "HeroBag", text = "Bag", style = "secondary", size = "small", right = 40, y = 70, onTap = function()
    CL:OnHeroPakageWindow()
end }
wnd:Frame { x = 28, w = 330, y = 118, bottom = 26 }
wnd:Frame { x = 372, right = 28, y = 118, bottom = 26 }
