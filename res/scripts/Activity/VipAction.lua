-- One privilege of the VIP panel: its icon, whose tip tells of it, and a button with its name.

local cell = Widgets.Root { w = 170, h = 160 }
cell:Frame { skin = Skin.Slot, x = 49, y = 8, w = 72, h = 72 }
cell:Image { "Icon", x = 57, y = 16, w = 56, h = 56, touch = true }
cell:Button { "Button", style = "secondary", font = "small", x = 0, y = 96, w = 170 }
