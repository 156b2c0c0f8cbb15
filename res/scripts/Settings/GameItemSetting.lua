local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

local function Row(y, checks)
    for index, check in ipairs(checks) do
        page:Check { check[1], text = check[2], x = left + 8 + (index - 1) * 224, y = y }
    end
end

page:Heading { text = "On the ground", x = left, right = left, y = top }
page:Check { "Check1", text = "Name every item", x = left + 8, y = top + 50 }
page:Check { "CheckAuto", text = "Pick items up in automatic battle", x = left + 456, y = top + 50 }

page:Heading { text = "What to pick up", x = left, right = left, y = top + 120 }
Row(top + 170, { { "CheckGold", "Gold" }, { "CheckConsume", "Consumables" }, { "CheckMaterial", "Materials" }, { "CheckOther", "Other things" } })

page:Heading { text = "Equipment to pick up", x = left, right = left, y = top + 240 }
Row(top + 290, { { "CheckWarrior", "For warriors" }, { "CheckMage", "For mages" }, { "CheckTao", "For taoists" } })
page:Label { text = "Of at least level", x = left + 8, y = top + 357 }
page:Edit { "EditLevel", number = true, max = 3, x = left + 232, y = top + 350, w = 100 }
