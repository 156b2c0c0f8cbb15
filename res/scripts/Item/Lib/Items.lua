-- What window scripts know of items and skills: their fields by name, and the look of each quality.
--
--     local item = Items.ByGuid(guid) or Items.ById(id)
--     if item.type == Items.Type.equipment then ... item.name, item.count ... end

Import("Widgets")

Items = {
    Type = { equipment = 1, consumable = 2, material = 3 },
}

-- The indices of the property getters. Those from `guid` on belong to a real item, not to its template.
local ITEM_FIELDS = {
    id = 0, name = 1, type = 3, subType = 4, color = 12, icon = 16, desc = 25, weight = 32, templateDurability = 33,
    stack = 35, level = 44, job = 45, gender = 46, dropable = 51, hp = 74, mp = 75, maxPhyDef = 76, minPhyDef = 77,
    maxMagDef = 78, minMagDef = 79, maxPhyAtk = 80, minPhyAtk = 81, maxMagAtk = 82, minMagAtk = 83, maxTaoAtk = 84,
    minTaoAtk = 85, sellPrice = 126,
    guid = 147, owner = 150, site = 151, count = 152, durability = 153, maxDurability = 154, bound = 156,
    refineLevel = 173, refined = 174,
}
local SKILL_FIELDS = {
    id = 0, name = 1, job = 4, level = 28, roleLevel = 30, coolDown = 33, range = 43, cost = 48, icon = 77, desc = 79,
}

--- A table whose fields are read when asked for; nil when there is no such record.
local function Record(fields, read)
    return read(0) and setmetatable({}, {
        __index = function(_, name)
            if read(assert(fields[name], name)) then
                return LuaRet
            end
        end,
    }) or nil
end

function Items.ById(id)
    return Record(ITEM_FIELDS, function(index)
        return index < ITEM_FIELDS.guid and UI:Lua_GetItemTemplatePropByID(id, index)
    end)
end

function Items.ByGuid(guid)
    return Record(ITEM_FIELDS, function(index)
        return UI:Lua_GetItemEntityPropByGUID(guid, index)
    end)
end

function Items.Skill(id)
    return Record(SKILL_FIELDS, function(index)
        return UI:Lua_GetSkillTemplatePropByID(id, index)
    end)
end

--- A field of a slot model: 2 is its kind, 8 its position.
function Items.SlotField(handle, index)
    if UI:Lua_GetItemGUIDataPropByType(handle, index) then
        return LuaRet
    end
end

-- A template's quality is its colour name.
local QUALITIES = {
    COLOR_WHITE = { text = Widgets.Color.text, slot = Skin.SlotCommon },
    COLOR_GREENG = { text = Widgets.Color.good, slot = Skin.SlotFine },
    COLOR_SKYBLUE = { text = Widgets.Color.link, slot = Skin.SlotRare },
    COLOR_PURPLE = { text = 0xFFCF8CFF, slot = Skin.SlotEpic },
    COLOR_YELLOW = { text = Widgets.Color.gold, slot = Skin.SlotLegendary },
    COLOR_RED = { text = Widgets.Color.bad, slot = Skin.SlotMythic },
}

function Items.QualityOf(item)
    return QUALITIES[item.color] or QUALITIES.COLOR_WHITE
end

for name, quality in pairs(QUALITIES) do
    CL:SetQualityImageData(name, 0, quality.slot)
end
