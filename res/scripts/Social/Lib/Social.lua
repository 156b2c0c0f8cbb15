-- The team and friend buttons of the main bar, and the options of the team panel.

Import("Hud")

LuaGlobal.AutoTeam = false
LuaGlobal.TeamMemberWindowCols = 2
LuaGlobal.TeamMemberWindowRows = 5

Hud.AddMenuButton { "TeamBtn", text = "Team", icon = HudIcon.team, order = 40, onTap = function()
    CL:OnTeamBtn()
end }
Hud.AddMenuButton { "FriendWindowBtn", text = "Social", icon = HudIcon.heart, order = 45, onTap = function()
    CL:OnFriendWindow()
end }
