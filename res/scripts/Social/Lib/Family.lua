-- The family button of the main bar, and the options of the family windows.

Import("Hud")

LuaGlobal.UseFamilyMain = true
LuaGlobal.UseFamilyRelation = true
LuaGlobal.UseFamilyMemberWnd = true
LuaGlobal.UseFamilyChatWnd = true
-- The title dialog keeps its own frame in both modes.
LuaGlobal.FamilyTitleWnd_Set_ImgId = 0
LuaGlobal.FamilyTitleWnd_Edit_ImgId = 0

Hud.AddMenuButton { "FamilyBtn", text = "Family", icon = HudIcon.banner, order = 42, onTap = function()
    CL:OnFamilyWindow()
end }
