-- The content of the tips of equipment, other items and skills, as the JSON that a tip lays out.
-- The tip tells what it is about in the table `TipParam`.

Import("Items")
Import("Refining")
Import("TipLayout")
Import("GameEvent")

local Color = Widgets.Color
local WIDTH = 344
local SLOT_SIZE = 72
local ICON_INSET = 8
local SKILL_KIND = 2

local JOBS = { "Warrior", "Mage", "Taoist" }
--- By sub-type.
local PLACES = { [1] = "Weapon", [2] = "Helmet", [3] = "Clothes", [8] = "Ring", [16] = "Mount" }
local KINDS = { [2] = "Consumable", [3] = "Material" }
local RANGES = {
    { "Attack", "minPhyAtk", "maxPhyAtk" },
    { "Magic", "minMagAtk", "maxMagAtk" },
    { "Spirit", "minTaoAtk", "maxTaoAtk" },
    { "Defence", "minPhyDef", "maxPhyDef" },
    { "Resistance", "minMagDef", "maxMagDef" },
}

LuaGlobal.TipsDrawGrow = false
LuaGlobal.TipMarginX = 30 -- between two tips' windows, whose frames reach 10 beyond them

-- Writing a layout

local Layout = {}
Layout.__index = Layout

local Json = TipLayout.Json

function Layout:Add(element)
    local members = {}
    for key, value in pairs(element) do
        members[#members + 1] = Json(key) .. ":" .. Json(value)
    end
    self[#self + 1] = "{" .. table.concat(members, ",") .. "}"
end

function Layout:EndLine()
    self:Add { type = "text", info = "\n" }
end

function Layout:Text(text, color, font)
    self:Add { type = "text", info = text, color = color, font = font or "system", autoline = 1 }
end

function Layout:Paragraph(text, color)
    self:Add { type = "set", offy = 4 }
    self:Text(text, color)
    self:EndLine()
end

function Layout:Row(label, value, color)
    self:Add { type = "set", offy = 4 }
    self:Text(label, Color.muted)
    self:Add { type = "set", posx = 130 }
    self:Text(tostring(value), color or Color.text)
    self:EndLine()
end

function Layout:Rule()
    self:Add { type = "set", offy = 8 }
    self:Add { type = "line" }
    self:EndLine()
end

function Layout:Head(slot, icon, name, color, caption)
    self:Add { type = "all", width = WIDTH }
    self:Add { type = "img", imgid = slot, width = SLOT_SIZE, height = SLOT_SIZE }
    self:Add { type = "set", posx = ICON_INSET, posy = ICON_INSET }
    self:Add { type = "img", imgid = icon, width = SLOT_SIZE - 2 * ICON_INSET, height = SLOT_SIZE - 2 * ICON_INSET }
    self:Add { type = "set", posx = SLOT_SIZE + 12, posy = 6 }
    self:Text(name, color, "large")
    self:Add { type = "set", posx = SLOT_SIZE + 12, posy = 52 }
    self:Text(caption, Color.muted, "small")
    self:EndLine()
    self:Rule()
end

function Layout:Done()
    return "[" .. table.concat(self, ",") .. "]"
end

-- The tips

ItemTips = { Attr = { job = 1, level = 0 } }

local function OwnAttribute(name)
    return UI:Lua_GetPlayerSelfProperty32(ItemTips.Attr[name]) and LuaRet or 0
end

local function Requirements(layout, level, job)
    if level > 1 then
        layout:Row("Level", level, OwnAttribute("level") < level and Color.bad)
    end
    if JOBS[job] then
        layout:Row("Class", JOBS[job], OwnAttribute("job") ~= job and Color.bad)
    end
end

local function ItemLayout(item, name, caption, body)
    local layout = setmetatable({}, Layout)
    local quality = Items.QualityOf(item)
    layout:Head(quality.slot, item.icon, name, quality.text, item.bound and caption .. ", bound" or caption)
    body(layout)
    Requirements(layout, item.level, item.job)
    layout:Row("Weight", item.weight)
    -- Shops take nothing bound.
    if item.sellPrice > 0 and not item.bound then
        layout:Row("Sells for", item.sellPrice .. " gold", Color.gold)
    end
    layout:Rule()
    layout:Paragraph(item.desc, Color.heading)
    return layout:Done()
end

--- Lists the pieces that the broken-equipment notice has numbered.
function tipLayoutFunctionBrokenEquip()
    local layout = setmetatable({}, Layout)
    layout:Add { type = "all", width = WIDTH }
    local number = 1
    while TipParam[tostring(number)] do
        local color = TipParam[tostring(number)] == "RED" and Color.bad or Color.gold
        local state = TipParam[number .. "CURDRAB"] .. " / " .. TipParam[number .. "MAXDRAB"]
        layout:Paragraph(TipParam[number .. "NAME"] .. "  " .. state, color)
        number = number + 1
    end
    return layout:Done()
end

function ItemTips.Equipment(item)
    local name = (item.refineLevel or 0) > 0 and item.name .. " +" .. item.refineLevel or item.name
    local caption = (PLACES[item.subType] or "Equipment") .. (ItemTips.Place() == "worn" and ", worn" or "")
    -- A refine raises the highest of some numbers, and says by how much.
    local gain = RefineGainOf(item)
    return ItemLayout(item, name, caption, function(layout)
        for _, range in ipairs(RANGES) do
            local added = gain[range[3]] or 0
            if item[range[3]] + added > 0 then
                local most = item[range[3]] + added .. (added > 0 and " (+" .. added .. ")" or "")
                layout:Row(range[1], item[range[2]] .. " - " .. most, Color.good)
            end
        end
        if gain.hp then
            layout:Row("Health", "+" .. gain.hp, Color.good)
        end
        if (item.refineLevel or 0) > 0 then
            local refined = item.refined
            local type = refined and refined[1] and refined[1][1] or 0
            layout:Row("Refine", GetEnhanceTypeStrByType(type) .. " +" .. item.refineLevel, Color.good)
        end
        -- An item that is only shown, a reward or goods, is as durable as its template makes it.
        local most = item.maxDurability or item.templateDurability or 0
        if most > 0 then
            local now = item.durability or most
            layout:Row("Durability", math.ceil(now / 1000) .. " / " .. math.ceil(most / 1000))
        end
    end)
end

function ItemTips.Consumable(item)
    return ItemLayout(item, item.name, KINDS[item.type] or "Item", function(layout)
        if item.hp > 0 then
            layout:Row("Health", "+" .. item.hp, Color.good)
        end
        if item.mp > 0 then
            layout:Row("Mana", "+" .. item.mp, Color.link)
        end
        if item.count and item.stack > 1 then
            layout:Row("Stack", item.count .. " / " .. item.stack)
        end
    end)
end

function ItemTips.Skill(skill)
    local layout = setmetatable({}, Layout)
    layout:Head(Skin.Slot, skill.icon, skill.name, Color.heading, "Skill, rank " .. skill.level)
    if skill.cost > 0 then
        layout:Row("Mana", skill.cost, Color.link)
    end
    layout:Row("Cool-down", string.format("%g s", skill.coolDown / 1000))
    Requirements(layout, skill.roleLevel, skill.job)
    layout:Rule()
    layout:Paragraph(skill.desc, Color.heading)
    return layout:Done()
end

--- The item of the tip that is being built; nil for a skill or an unknown item.
function ItemTips.Item()
    if Items.SlotField(tonumber(TipParam.GUIDATA), 2) ~= SKILL_KIND then
        return TipParam.ENTITY == "1" and Items.ByGuid(TipParam.GUID) or Items.ById(tonumber(TipParam.ITEMID))
    end
end

local SITES = {
    { 1, 21, "worn" }, { 22, 221, "package" }, { 222, 261, "warehouse" }, { 262, 405, "advWarehouse" },
    { 411, 453, "worn" },
}

--- Where the slot of the tip that is being built lies; nil for one that only shows an item.
function ItemTips.Place()
    local position = Items.SlotField(tonumber(TipParam.GUIDATA), 8) or -1
    for _, range in ipairs(SITES) do
        if position >= range[1] and position <= range[2] then
            return range[3]
        end
    end
end

function tipLayoutFunctionProp()
    local item = ItemTips.Item()
    if item then
        return item.type == Items.Type.equipment and ItemTips.Equipment(item) or ItemTips.Consumable(item)
    end
    local skill = Items.Skill(tonumber(TipParam.ITEMID))
    return skill and ItemTips.Skill(skill) or ""
end

-- An item link shows its tip through a cell of its own, which lies off the screen.

local LINK_CELL = "ItemLinkCell"

--- The slot model of that cell. Its tip offers no actions.
ItemTips.linkSlot = 0

GameEvent.On("LinkClicked", "ItemTips", function(window, guid, owner, id)
    if window == "SHOWITEMSTATUS" then
        local screen = Widgets.Screen()
        local cell = screen:Find(LINK_CELL) or screen:Slot { LINK_CELL, x = -2 * SLOT_SIZE }
        ItemTips.linkSlot = GUI:ItemCtrlGetGUIData(cell.handle)
        UI:Lua_RDItemCtrlShowTipUIByItemID(cell.handle, guid, owner, id)
    end
end)
