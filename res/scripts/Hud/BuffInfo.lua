-- One buff's icon. Its class sizes it, and shrinks the labels to 70 percent.

local icon = Widgets.Root { w = 32, h = 48 }
icon:Image { "BuffImage", w = 32, h = 32 }
icon:Label { "BuffCount", color = Widgets.Color.gold, w = 18, h = 16 }
icon:Label { "BuffTime", y = 33, w = 32, h = 14 }
