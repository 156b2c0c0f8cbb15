-- The pane of the quest log. Its class centres the rewards on x = 320, and shows what the selected quest needs.

local Color = Widgets.Color
local pane = Widgets.Root { x = 362, y = Widgets.Top, w = 640, h = 590 }

local function Heading(name, text, y)
    local heading = pane:Group { name, x = 170, y = y, w = 300, h = 32 }
    heading:Heading { text = text }
end

local function Amount(name, editName, icon)
    local back = pane:Group { name, y = 296, w = 80, h = 60 }
    back:Image { image = icon, x = 36 }
    back:Label { editName, y = 30, w = 80, h = 24, color = Color.gold }
end

pane:Image { "title", image = Skin.Divider, x = "center", y = 44 }
pane:RichText { "titleEdit", x = 24, right = 24, y = 14, h = 34, font = "large", color = Color.heading }
pane:RichText { "Edit", x = 24, right = 24, y = 62, h = 72 }

pane:RichText { "Accept", text = "Given by:", x = 24, y = 138, w = 90, color = Color.muted }
pane:RichText { "FromNPC", x = 114, y = 138, w = 190, links = true }
pane:RichText { "Finish", text = "Return to:", x = 320, y = 138, w = 100, color = Color.muted }
pane:RichText { "ToNPC", x = 420, y = 138, w = 190, links = true }

Heading("Goal", "Goal", 170)
pane:RichText { "GoalEdit", x = 24, right = 24, y = 206, h = 54, links = true, color = 0xFFFFFFFF }

Heading("Awards", "Rewards", 260)
Amount("CoinsBG", "CoinEdit", Skin.Gold)
Amount("ExpBG", "ExpEdit", QuestArt.Exp)
pane:Grid { "Item%d", count = 6, columns = 6, y = 356 }

pane:Label { "Optional", text = "Choose one:", x = 24, y = 456, w = 110, color = Color.muted }
pane:Grid { "Item%d", first = 7, count = 12, columns = 12, x = 140, y = 450, stepX = 40, cell = Quests.SmallCell }

pane:Button { "goForTask", text = "Go there", right = 12, y = 530 }
