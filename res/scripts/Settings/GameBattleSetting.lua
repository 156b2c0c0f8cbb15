local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

-- By the number of the switch.
local COLUMNS = {
    { title = "Warrior", { 0, "Rush" }, { 1, "Charge the fire sword" }, { 8, "Strike all around" } },
    { title = "Mage", { 2, "Keep the shield up" } },
    { title = "Taoist", { 3, "Keep the ward up" }, { 5, "Keep the armour up" }, { 4, "Hide" }, { 9, "Poison" }, { 10, "Heal when hurt" } },
}

for column, switches in ipairs(COLUMNS) do
    local x = left + (column - 1) * 304
    page:Heading { text = switches.title, x = x, y = top, w = 288 }
    for index, switch in ipairs(switches) do
        page:Check { "Check" .. switch[1], text = switch[2], x = x + 8, y = top + index * 50 - 4 }
    end
end

page:Heading { text = "Automatic battle", x = left, right = left, y = top + 310 }
page:Label { text = "Key that starts and stops it", x = left + 8, y = top + 366, w = 300 }
page:Combo { "Combox0", x = left + 330, y = top + 360, w = 140, lines = 4 }
page:Label { text = "Delay", x = left + 8, y = top + 426, w = 300 }
page:Edit { "Edit0", number = true, max = 6, x = left + 330, y = top + 420, w = 140 }
page:Label { text = "ms", x = left + 484, y = top + 426, w = 40 }
