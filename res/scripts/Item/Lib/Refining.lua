-- What the smith charges and allows: the refine types, which equipment takes which, and the costs of refining,
-- identifying, changing and moving a refine, and of the mount's identification and restoration. The workbenches ask
-- these; the server keeps the same numbers.

Import("Items")

--- The refine types: a name and the number that the server knows.
EnhanceTypeStr = {
    { "Might", 1 },
    { "Guard", 2 },
    { "Vigour", 3 },
}

--- Which refine types each kind of equipment takes, by its sub-type.
ItemCanEnhanceTypes = {
    { 1, { "Might", "Vigour" } }, -- weapons
    { 2, { "Guard", "Vigour" } }, -- helmets
    { 3, { "Guard", "Vigour" } }, -- clothes
    { 8, { "Might", "Guard" } }, -- rings
}

--- What each level of a refine adds, by refine type: one to the highest of each of the equipment's own attacks (Might)
--- or defences (Guard), to all of that kind when it has none, or ten health (Vigour). The item's fields name them.
RefineGain = {
    [1] = { perLevel = 1, fields = { "maxPhyAtk", "maxMagAtk", "maxTaoAtk" } },
    [2] = { perLevel = 1, fields = { "maxPhyDef", "maxMagDef" } },
    [3] = { perLevel = 10, fields = { "hp" } },
}

--- What the refine of an item adds to each of its fields, by field name; empty when it is not refined.
function RefineGainOf(item)
    local level = item.refineLevel or 0
    local refined = item.refined
    local gain = level > 0 and refined and refined[1] and RefineGain[refined[1][1]]
    if not gain then
        return {}
    end
    local hasAny = false
    for _, field in ipairs(gain.fields) do
        hasAny = hasAny or (item[field] or 0) > 0
    end
    local added = {}
    for _, field in ipairs(gain.fields) do
        if (item[field] or 0) > 0 or not hasAny then
            added[field] = gain.perLevel * level
        end
    end
    return added
end

--- One row for each level that an equipment can rise from, the first for level 0: stones, gold, and the chance in
--- hundredths of a percent.
EquipmentEnhanceParam = {
    { 1, 100, 10000 }, { 1, 200, 9000 }, { 2, 400, 8000 }, { 2, 700, 7000 }, { 3, 1000, 6000 }, { 3, 1500, 5000 },
    { 4, 2000, 4500 }, { 4, 3000, 4000 }, { 5, 4000, 3500 }, { 6, 5000, 3000 }, { 7, 7000, 2500 }, { 8, 9000, 2000 },
}
--- The second refine costs more stones and less gold, and a luck stone raises its chance.
EquipmentEnhanceParam2 = {
    { 2, 80, 10000 }, { 2, 160, 9000 }, { 3, 320, 8000 }, { 3, 560, 7000 }, { 4, 800, 6000 }, { 4, 1200, 5000 },
    { 5, 1600, 4500 }, { 5, 2400, 4000 }, { 6, 3200, 3500 }, { 7, 4000, 3000 }, { 8, 5600, 2500 }, { 9, 7200, 2000 },
}
--- The luck stones, by item id: what they add to the chance, in hundredths of a percent.
LuckStoneBonus = { [421] = 1500 }

local REFINE_TYPES = {}
for _, row in ipairs(EnhanceTypeStr) do
    REFINE_TYPES[row[2]] = row[1]
end

local function Step(param, level, column)
    local row = param[(tonumber(level) or 0) + 1]
    return row and row[column] or 0
end

function GetEquipmentEnhanceStoneByLevel(level) return Step(EquipmentEnhanceParam, level, 1) end
function GetEquipmentEnhanceGoldByLevel(level) return Step(EquipmentEnhanceParam, level, 2) end
function GetEquipmentEnhance2StoneByLevel(level) return Step(EquipmentEnhanceParam2, level, 1) end
function GetEquipmentEnhance2GoldByLevel(level) return Step(EquipmentEnhanceParam2, level, 2) end
function GetEquipmentEnhance2SuccessPctByLevel(level) return Step(EquipmentEnhanceParam2, level, 3) end
function GetXinyunPctAddByItemID(id) return LuckStoneBonus[tonumber(id)] or 0 end

function GetEquipmentEnhanceDesc()
    return "Each refine takes refine stones and gold. A failure keeps the level up to 6, and costs one level above."
end

function GetEquipmentIdentifyGold() return 300 end
function GetEnhanceTransferGold() return 2000 end
function GetEnhanceChangeGold() return 1000 end
function GetHorseIdentifyGold() return 500 end
function GetHorseRestoreGold() return 800 end

--- The name of a refine type; "None" for an equipment that has none.
function GetEnhanceTypeStrByType(type)
    return REFINE_TYPES[tonumber(type)] or "None"
end

--- The names of the refine types that an equipment takes, or none.
function RefineTypesOf(subType)
    for _, row in ipairs(ItemCanEnhanceTypes) do
        if row[1] == subType then
            return row[2]
        end
    end
    return {}
end

-- What the workbench windows share.
RefineBench = {}

--- The refine type that equipment keeps by default: its own when it takes that, else the first that it takes.
function RefineBench.KeepType(names, current)
    for _, name in ipairs(names) do
        if name == current then
            return name
        end
    end
    return names[1]
end

--- The first refine type that the equipment takes other than its own, for a change of type.
function RefineBench.OtherType(names, current)
    for _, name in ipairs(names) do
        if name ~= current then
            return name
        end
    end
end

local TYPE_STEP = 104

--- A row of buttons for the refine types that the equipment in the cell "Item0" takes, each writing its type's name
--- into the label. Equipment put in offers its own types only, side by side, and chooses one of them with
--- `choose(names, current)` (`RefineBench.KeepType` by default); an empty cell offers none.
function RefineBench.TypeChoice(wnd, label, x, y, choose)
    choose = choose or RefineBench.KeepType
    local buttons = {}
    for index, row in ipairs(EnhanceTypeStr) do
        buttons[index] = wnd:Button {
            "Type" .. index, text = row[1], style = "secondary", size = "small", x = x + (index - 1) * TYPE_STEP, y = y,
            visible = false, onTap = function() label:SetText(row[1]) end,
        }
    end
    local cell = wnd:Find("Item0")
    if not cell then
        return
    end
    local function Offer()
        local guid = Items.SlotField(GUI:ItemCtrlGetGUIData(cell.handle), 0)
        local item = guid and Items.ByGuid(guid)
        local names = item and item.type == Items.Type.equipment and RefineTypesOf(item.subType) or {}
        local offered = {}
        for _, name in ipairs(names) do
            offered[name] = true
        end
        local shown = 0
        for index, row in ipairs(EnhanceTypeStr) do
            local button = buttons[index]
            button:Show(offered[row[1]] == true)
            if offered[row[1]] then
                button:Move(x + shown * TYPE_STEP, y)
                shown = shown + 1
            end
        end
        local refined = item and item.refined
        local current = refined and refined[1] and refined[1][1] or 0
        label:SetText(#names > 0 and (choose(names, current ~= 0 and GetEnhanceTypeStrByType(current) or nil) or "") or "")
    end
    cell:On(Widgets.Event.itemIn, Offer)
    cell:On(Widgets.Event.itemOut, Offer)
end

--- A picture that plays its frames once over a slot; the window shows and hides it.
function RefineBench.Burst(wnd, name, image, x, y)
    local burst = wnd:Image { name, image = image, x = x, y = y, visible = false }
    GUI:ImageSetImageAnim(burst.handle, 90, 3)
    return burst
end

--- A slot with its caption above it.
function RefineBench.Slot(wnd, name, caption, x, y)
    wnd:Label { text = caption, x = x - 30, y = y - 30, w = 132, align = "center", color = Widgets.Color.muted }
    return wnd:Slot { name, x = x, y = y }
end
