-- The lock beside the player's head panel. Its class decides which dialog a tap opens.

local icon = Widgets.Root { w = 52, h = 52 }
icon:Button { "BtnDefend", image = LockArt.Icon }
