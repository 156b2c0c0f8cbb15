-- The character panel: page buttons over the frame; each page has a script of its own.

local wnd = Widgets.Window { title = "Character", w = 1000, h = 660, nativeClose = true }
wnd:Tabs {
    tabs = {
        { "RoleEquimentPage", "Equipment" }, { "RolePropertyPage", "Numbers" }, { "RoleStatusPage", "Status" },
        { "RoleSkillPage", "Skills" }, { "RoleTitlePage", "Titles" }, { "RoleOtherPage", "Other" },
        { "RoleSkillSetPage", "Skill bar" },
    },
    x = 36, y = 66,
}
wnd:Frame { x = 28, right = 28, y = 118, bottom = 26 }
