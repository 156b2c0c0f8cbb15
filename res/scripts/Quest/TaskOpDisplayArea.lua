-- The pane of the quest dialog. Its class places the controls, one below the other, and words the headings.

local WIDTH = 454

local pane = Widgets.Root { w = WIDTH, h = 0 }
for _, name in ipairs { "Description", "GoalDescrip" } do
    pane:RichText { name, links = true, color = 0xFFFFFFFF, visible = false }
end
for _, name in ipairs { "Goal", "Rewards", "Optional" } do
    local heading = pane:Label { name, w = WIDTH, h = 32, visible = false }
    local band = heading:Image { image = Skin.Heading, w = WIDTH, h = 32 }
    GUI:SetLocalZOrder(band.handle, -2)
end
pane:Image { "Coins", image = Skin.Gold, visible = false }
pane:Image { "Exp", image = QuestArt.Exp, visible = false }
for _, name in ipairs { "CoinEdit", "ExpEdit" } do
    pane:Label { name, w = 100, h = 20, visible = false }
end
for n = 1, 18 do
    Quests.SmallCell(pane, { "Item" .. n, visible = false })
end
