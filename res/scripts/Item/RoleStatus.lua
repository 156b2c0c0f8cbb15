-- The status page: class, prestige, recovery, bonuses and the further status values, in two columns. The button
-- below opens the window that spends attribute points.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16

local LEFT_FIELDS = {
    { "Edit0", "Class" }, { "Edit1", "Prestige" }, { "Edit2", "Experience" }, { "Edit19", "Health" },
    { "Edit20", "Mana" }, { "Edit4", "Health recovery" }, { "Edit5", "Mana recovery" },
    { "Edit6", "Poison recovery" }, { "Edit7", "Damage bonus" }, { "Edit8", "Defence bonus" },
}
for index, field in ipairs(LEFT_FIELDS) do
    Character.Field(page, { field[1], text = field[2], x = left, y = top + (index - 1) * 44, indent = 190, w = 230 })
end
for number = 1, 10 do
    Character.Field(page, {
        "Edit" .. (8 + number), text = "Status " .. number, x = 500, y = top + (number - 1) * 44, indent = 150, w = 200,
    })
end

page:Button {
    "AddPoints", text = "Points", style = "secondary", size = "small", right = 52, bottom = 36,
    onTap = function()
        CL:OnEhanceRolePreperyWindow()
    end,
}
