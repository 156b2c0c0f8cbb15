-- The numbers page: what the player has, carries and fights with, in two columns.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16

local COLUMNS = {
    {
        { "HPEdit", "Health" }, { "MPEdit", "Mana" }, { "ExpEdit", "Experience" }, { "WeightEdit", "Load" },
        { "RoleWareWeightEdit", "Worn load" }, { "HandPowerEdit", "Hand power" }, { "HitEdit", "Hit" },
        { "MissEdit", "Dodge" },
    },
    {
        { "PhyAttacEdit", "Attack" }, { "MagicAttacEdit", "Magic" }, { "DaoAttacEdit", "Spirit" },
        { "PhyDefEdit", "Defence" }, { "MagicDefineEdit", "Magic defence" }, { "ExtremAtcEdit", "Critical" },
        { "RoleLucky", "Luck" },
    },
}
for column, fields in ipairs(COLUMNS) do
    for index, field in ipairs(fields) do
        Character.Field(page, {
            field[1], text = field[2], x = left + (column - 1) * 460, y = top + (index - 1) * 50, indent = 170, w = 240,
        })
    end
end
