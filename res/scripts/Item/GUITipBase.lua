-- The frame of a tip, and the buttons that suit its item and the item's place. The tip sizes itself afterwards.

local PADDING = 10
local BUTTON_ROW = 56
local BUTTON_STEP = 108

local tip = Widgets.Wrap(LuaGlobal.AttachPartent)
local panel = Widgets.Wrap(GUI:WndGetParentM(tip.handle))
local item = ItemTips.Item()

--- The client asks by itself before it destroys a bound item; one that cannot be dropped has no button.
local function DiscardQuestion()
    return item.dropable and not item.bound and "Drop " .. item.name .. " on the ground?" or nil
end

--- The item windows that take a package item when it is used, by kind, and what the button says then: the warehouse
--- and the vault store it, the smith's benches (refining, identifying, refine changes and transfers, mounts) take it,
--- the market's sell order and sell dialog sell it.
local TAKING_WINDOWS = {
    [1] = "Store", [2] = "Store",
    [7] = "Put in", [8] = "Put in", [9] = "Put in", [10] = "Put in", [11] = "Put in", [12] = "Put in", [14] = "Put in",
    [13] = "Sell", [18] = "Sell",
}

local TRADE_WINDOW = 5

--- nil when the window in front has no place for the item, as a bench for what it cannot work on.
local function UseLabel()
    UI:Lua_WndGetCurItemWindow()
    local taking = TAKING_WINDOWS[LuaRet]
    if taking then
        UI:Lua_WndCurItemWindowTakes(item.id)
        return LuaRet and taking or nil
    end
    -- Of what the bag holds alone, only equipment and consumables have a use.
    if item.type == Items.Type.equipment then
        return "Wear"
    end
    return item.type == Items.Type.consumable and "Use" or nil
end

--- The tip's class binds these buttons by their names.
local function Actions()
    local isOwn = item and item.guid and tonumber(TipParam.GUIDATA) ~= ItemTips.linkSlot and tip.name:sub(-1) == "0"
    local place = isOwn and ItemTips.Place()
    if place == "package" then
        -- While a trade is open a tap on a bag's item offers it; the tip only shows the item.
        UI:Lua_WndGetCurItemWindow()
        if LuaRet == TRADE_WINDOW then
            return {}
        end
        local actions = {}
        if item.dropable then
            table.insert(actions, { "Discard", text = "Drop", style = "secondary", question = DiscardQuestion() })
        end
        if item.count > 1 then
            table.insert(actions, { "Split", text = "Split", style = "secondary" })
        end
        local use = UseLabel()
        if use then
            table.insert(actions, { "Use", text = use })
        end
        return actions
    end
    return ({
        worn = { { "UnEquip", text = "Take off" } },
        warehouse = { { "WarehouseBack", text = "Take" } },
        advWarehouse = { { "AdvWarehouseBack", text = "Take" } },
    })[place] or {}
end

local frame = tip:Frame { "Frame", skin = Skin.Tip, x = -PADDING, y = -PADDING }
tip:Group { "ClipWnd" }
local buttons = {}
for index, action in ipairs(Actions()) do
    action.size = "small"
    buttons[index] = tip:Button(action)
    if action.question then
        GUI:WndAddProperty(buttons[index].handle, "Question", action.question)
    end
end

--- Tips side by side are of one height (the client's TipCmpSameHeight), so one beside a tip with buttons leaves
--- their row empty.
local function FootHeight()
    if #buttons > 0 then
        return BUTTON_ROW
    end
    local first = LuaGlobal.TipCmpSameHeight ~= false and GUI:WndFindChildM(panel.handle, "GUITipBase0") or 0
    if first == 0 or first == tip.handle then
        return 0
    end
    for _, name in ipairs { "Discard", "UnEquip", "WarehouseBack", "AdvWarehouseBack" } do
        if GUI:WndFindChildM(first, name) ~= 0 then
            return BUTTON_ROW
        end
    end
    return 0
end

tip:On(Widgets.Event.resize, function()
    tip = Widgets.Wrap(tip.handle)
    local foot = FootHeight()
    frame:Resize(tip.w + 2 * PADDING, tip.h + foot + 2 * PADDING)
    for index, button in ipairs(buttons) do
        button:Move(math.floor((tip.w - button.w) / 2 + (index - (#buttons + 1) / 2) * BUTTON_STEP), tip.h + 6)
    end
    tip:Move(tip.x, math.max(2 * PADDING, math.floor((panel.h - tip.h - BUTTON_ROW) / 2)))
end)
