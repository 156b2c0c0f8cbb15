-- The hero's equipment page, on the left of the hero panel: its worn items, its family, and the refine medal of its
-- worn set.

local page = Character.Page()
local left, top = 44, Character.Top

page:Heading { text = "Worn", x = left, y = top, w = 300 }
Character.WornCells(page, left, top + 44, 62, 5, 56)

local below = top + 44 + 5 * 62 + 12
page:Label { text = "Family", x = left, y = below, w = 90, color = Widgets.Color.muted }
page:RichText { "FamilyNameEdit", x = left + 90, y = below, w = 210, h = 36 }

-- The refine medal of the worn set; the class shows it only for a refined set.
page:Image { "EnhanceMagic", image = Skin.Slot, x = left, y = below + 52 }
page:Image { "EnhanceLv", image = Skin.Slot, x = left, y = below + 52, touch = true }
