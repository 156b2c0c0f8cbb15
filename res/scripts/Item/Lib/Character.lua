-- The character panel's button on the main bar, its options, and what its pages share.

Import("Hud")
Import("Items")

Character = {
    --- The area of the panel that a page fills.
    Left = 52,
    Top = 138,
    Right = 948,
    Bottom = 620,
}

--- Rows on a page of the skill list.
LuaGlobal.RoleSkillItemCount = 6

Hud.AddMenuButton { "RoleBtn", text = "Character", icon = HudIcon.person, order = 5, onTap = function()
    CL:OnRoleWindow()
end }

--- The page that the running script fills. It lets touches through to the panel.
function Character.Page()
    local page = Widgets.Root {}
    Hud.PassTouches(page)
    return page
end

--- A caption and, beside it, the label that the page's class fills.
function Character.Field(page, spec)
    page:Label { text = spec.text, x = spec.x, y = spec.y, w = spec.indent or 150, color = Widgets.Color.muted }
    return page:Label { spec[1], x = spec.x + (spec.indent or 150), y = spec.y, w = spec.w or 220 }
end

--- The refine level of a worn set, which its medal shows: the lowest of the worn items', 0 when nothing is worn. The
--- player's own set when `own`, else that of the player whose equipment is on view.
function GetEquipedBaseRefineLevel(own)
    local found = own and UI:Lua_GetPlayerSelfEquipData() or not own and UI:Lua_GetPlayerTargetEquipData()
    local lowest
    for _, guid in ipairs(found and LuaRet or {}) do
        local item = tostring(guid) ~= "0" and Items.ByGuid(guid)
        if item then
            lowest = math.min(lowest or math.huge, item.refineLevel or 0)
        end
    end
    return lowest or 0
end
