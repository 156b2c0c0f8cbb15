-- Two more cells for potions, which stay in reach whichever page the wheel shows.

local KIND, ID, COUNT, ITEM_KIND = 2, 3, 5, 1

local bar = SkillBar.SecondRoot()
local cells = {}
for index = 1, 2 do
    local cell = SkillBar.Cell(bar, 19 + index, SkillBar.PlaceOfSecond(index))
    cell.count = cell:Label { font = "small", align = "center", color = Widgets.Color.gold, y = 62, w = cell.w, h = 18 }
    GUI:SetLocalZOrder(cell.count.handle, 103)
    cells[index] = cell
end

local function Property(cell, index)
    return UI:Lua_GetItemGUIDataPropByType(GUI:ItemCtrlGetGUIData(cell.handle), index) and LuaRet
end

--- Keeps clear of the main bar, whose layout the player may change, and shows the counts, which this class does not.
function SkillBar.RefreshSecond()
    for index, cell in ipairs(cells) do
        local holdsItem = Property(cell, KIND) == ITEM_KIND and Property(cell, ID) ~= 0
        cell.count:SetText(holdsItem and Property(cell, COUNT) or "")
        SkillBar.Center(cell, SkillBar.PlaceOfSecond(index))
    end
end
GUI:WndAddTimer(bar.handle, 1, 250, "SkillBar.RefreshSecond")
