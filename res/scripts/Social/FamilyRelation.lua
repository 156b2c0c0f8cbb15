-- The relations page of the family window: allied and enemy families, with their buttons, and the family's news.

local page = Widgets.Root {}
Hud.PassTouches(page)

for index, side in ipairs { { "Ally", "Allies" }, { "Enemy", "Enemies" } } do
    local x = 31 + (index - 1) * 270
    page:Heading { text = side[2], x = x, y = 70, w = 250 }
    page:Frame { x = x, y = 108, w = 250, h = 300 }
    GUI:ListBoxCreate(page.handle, side[1] .. "LB", x + 12, 118, 226, 280)
    page:Button { side[1] .. "AddBtn", text = "Add", size = "small", x = x, y = 424 }
    page:Button { side[1] .. "DelBtn", text = "Remove", style = "secondary", size = "small", x = x + 108, y = 424 }
end

page:Label { text = "Founded", color = Widgets.Color.muted, x = 575, y = 74, w = 110, h = 30 }
page:Label { "CreateTimeEdit", x = 685, y = 74, w = 180, h = 30 }
page:Heading { text = "News", x = 575, y = 112, w = 300 }
page:Frame { x = 575, y = 150, w = 300, h = 330 }
page:RichText { "InfoRE", font = "small", x = 587, y = 160, w = 276, h = 310 }
