-- The frame of a tip, and the buttons that suit its item and the item's place. The tip sizes itself afterwards.

local PADDING = 10
local BUTTON_ROW = 56
local BUTTON_STEP = 108

local tip = Widgets.Wrap(LuaGlobal.AttachPartent)
local panel = Widgets.Wrap(GUI:WndGetParentM(tip.handle))
local guid = TipParam.GUID
local item = ItemTips.Item()

local function Split()
    panel:Close()
    CL:ShowItemSplitDlg(guid)
end

--- The client asks by itself before it destroys a bound item, and refuses one that cannot be dropped.
local function Drop()
    if item.bound or not item.dropable then
        return CL:ThrowItemAway(guid)
    end
    local box = Widgets.Window { "DropBox", w = 520, h = 220, z = 1000, dim = true, close = false }
    box:Label { text = "Drop " .. item.name .. " on the ground?", x = 28, right = 28, y = 60, align = "center" }
    box:Button { "Cancel", text = "Keep", style = "secondary", x = 96, bottom = 32, onTap = function()
        box:Close()
    end }
    box:Button { "OK", text = "Drop", right = 96, bottom = 32, onTap = function()
        box:Close()
        CL:ThrowItemAway(guid)
    end }
end

--- "Use", "Drop", "UnEquip" and the two of the warehouses are also bound by the tip's class.
local function Actions()
    local isOwn = item and item.guid and tonumber(TipParam.GUIDATA) ~= ItemTips.linkSlot and tip.name:sub(-1) == "0"
    local place = isOwn and ItemTips.Place()
    if place == "package" then
        local actions = { { "Drop", text = "Drop", style = "secondary", onTap = Drop } }
        if item.count > 1 then
            table.insert(actions, { "Split", text = "Split", style = "secondary", onTap = Split })
        end
        table.insert(actions, { "Use", text = item.type == Items.Type.equipment and "Wear" or "Use" })
        return actions
    end
    return ({
        worn = { { "UnEquip", text = "Take off" } },
        warehouse = { { "WarehouseBack", text = "Take out" } },
        advWarehouse = { { "AdvWarehouseBack", text = "Take out" } },
    })[place] or {}
end

local frame = tip:Frame { "Frame", skin = Skin.Tip, x = -PADDING, y = -PADDING }
tip:Group { "ClipWnd" }
local buttons = {}
for index, action in ipairs(Actions()) do
    action.size = "small"
    buttons[index] = tip:Button(action)
end

tip:On(Widgets.Event.resize, function()
    tip = Widgets.Wrap(tip.handle)
    local foot = #buttons > 0 and BUTTON_ROW or 0
    frame:Resize(tip.w + 2 * PADDING, tip.h + foot + 2 * PADDING)
    for index, button in ipairs(buttons) do
        button:Move(math.floor((tip.w - button.w) / 2 + (index - (#buttons + 1) / 2) * BUTTON_STEP), tip.h + 6)
    end
    tip:Move(tip.x, math.max(2 * PADDING, math.floor((panel.h - tip.h - BUTTON_ROW) / 2)))
end)
