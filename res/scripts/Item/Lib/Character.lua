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

-- A mount worn is ridden, and left, from the menu; without one the game says that one is needed.
Hud.AddMenuButton { "RideBtn", text = "Ride", icon = HudIcon.horse, order = 88, onTap = function()
    CL:OnRide()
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

--- The status page of the player or, without health and mana, of its hero: class, prestige, recovery, bonuses and
--- the further status values, in two columns.
function Character.StatusPage(withHealth)
    local page = Character.Page()
    local left, top = Character.Left + 16, Character.Top + 16
    local fields = {
        { "Edit0", "Class" }, { "Edit1", "Prestige" }, { "Edit2", "Experience" }, { "Edit4", "Health recovery" },
        { "Edit5", "Mana recovery" }, { "Edit6", "Poison recovery" }, { "Edit7", "Damage bonus" },
        { "Edit8", "Defence bonus" },
    }
    if withHealth then
        table.insert(fields, 4, { "Edit19", "Health" })
        table.insert(fields, 5, { "Edit20", "Mana" })
    end
    for index, field in ipairs(fields) do
        Character.Field(page, { field[1], text = field[2], x = left, y = top + (index - 1) * 44, indent = 190, w = 230 })
    end
    -- The ten status values, role attributes 34 to 43; the first two are the last lines of the attribute points.
    local STATUS = {
        "Endurance", "Fortune", "Fire resist", "Frost resist", "Poison resist", "Stun resist", "Holy damage",
        "Armour pierce", "Damage reflect", "Life steal",
    }
    for number, caption in ipairs(STATUS) do
        Character.Field(page, {
            "Edit" .. (8 + number), text = caption, x = 500, y = top + (number - 1) * 44, indent = 170, w = 220,
        })
    end
    return page
end

--- A page of captions that its class writes, each with a value on a field: "TEXT<n>", "EditBK<n>", "Edit<n>".
function Character.StandingPage(count)
    local page = Character.Page()
    local left, top = Character.Left + 16, Character.Top + 16
    for index = 0, count - 1 do
        local y = top + index * 60
        page:Label { "TEXT" .. index, x = left, y = y + 4, w = 160 }
        page:Frame { "EditBK" .. index, skin = Skin.Field, x = left + 170, y = y, w = 200, h = 42 }
        page:Label { "Edit" .. index, x = left + 186, y = y + 4, w = 170 }
    end
    return page
end

--- The bare figures and their hair, by the role's sex (1 man, 2 woman): the figure's look while nothing is worn.
local BARE_BODY = { 1891100000, 1891100001 }
local BARE_HAIR = { 1891100002, 1891100003 }
local FIGURE_SIDE, FIGURE_PICTURE = 330, 300

--- The figure of an equipment window, at x, y: cells without a ground of their own, whose big icons are layers of
--- one canvas, laid over each other, the wing behind all. Answers the cells by name.
function Character.Figure(window, x, y, sex)
    window:Frame { x = x, y = y, w = FIGURE_SIDE, h = FIGURE_SIDE, skin = Skin.Card }
    local inset = (FIGURE_SIDE - FIGURE_PICTURE) / 2
    local cells = {}
    for _, name in ipairs { "WingShow", "BodyShow", "HairShow", "WeapShow", "ShieldShow" } do
        local cell = window:Slot { name, image = 0, size = 112, x = x + 109, y = y + 109 }
        GUI:ItemCtrlSetBigIcon(cell.handle, 1)
        GUI:ItemCtrlSetBigIconOffset(cell.handle, x + inset, y + inset)
        GUI:WndSetCanRevMsg(cell.handle, false)
        cells[name] = cell
    end
    local look = sex == 2 and 2 or 1
    GUI:ItemCtrlSetDefaultImage(cells.BodyShow.handle, BARE_BODY[look])
    GUI:ItemCtrlSetDefaultImage(cells.HairShow.handle, BARE_HAIR[look])
    return cells
end

--- The worn items' cells "Equiment0" to "Equiment20", the main ones first, `columns` (6) to a row, each `size` large.
function Character.WornCells(window, x, y, step, columns, size)
    local ORDER = { 13, 14, 0, 2, 6, 7, 5, 1, 8, 9, 10, 11, 12, 15, 16, 3, 4, 17, 18, 19, 20 }
    columns = columns or 6
    for index, cell in ipairs(ORDER) do
        local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
        window:Slot { "Equiment" .. cell, size = size, x = x + column * step, y = y + row * step }
    end
end

--- The same cells, each place that the game names with its caption under it in a first row, and the places that only
-- the server and the items know in the rows under "Other".
function Character.NamedWornCells(window, x, y, step, size)
    local NAMED = { { 13, "Weapon" }, { 0, "Helmet" }, { 14, "Clothes" }, { 5, "Ring" }, { 1, "Ring" }, { 2, "Wings" },
        { 16, "Shield" }, { 12, "Mount" } }
    local OTHERS = { 6, 7, 10, 11, 3, 4, 8, 9, 15, 17, 18, 19, 20 }
    local columns = #NAMED
    for index, named in ipairs(NAMED) do
        local cellX = x + (index - 1) * step
        window:Slot { "Equiment" .. named[1], size = size, x = cellX, y = y }
        window:Label { text = named[2], font = "small", align = "center", color = Widgets.Color.muted,
            x = cellX - (step - size) / 2, y = y + size + 2, w = step, h = 20 }
    end
    local othersY = y + size + 34
    window:Label { text = "Other", font = "small", color = Widgets.Color.muted, x = x, y = othersY, w = 200, h = 20 }
    for index, cell in ipairs(OTHERS) do
        local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
        window:Slot { "Equiment" .. cell, size = size, x = x + column * step, y = othersY + 26 + row * step }
    end
end

-- The refine level of a worn set, which its medal shows: the lowest of the worn items', 0 when nothing is worn. The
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
