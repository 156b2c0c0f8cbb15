-- The help book: the topics on the left (its class makes the tree in "Tree"), the chosen text on the right.

local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

page:Group { "Tree", x = left, y = top, w = 300, h = 480, solid = true }
local bar = GUI:ScrollBarVCreate(page.handle, "TreeScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 480)
page:Adopt(bar, { x = left + 306, y = top })
page:Heading { "ItemName", x = left + 340, y = top, w = 560 }
page:RichText { "ItemDesc", x = left + 350, y = top + 56, w = 540, h = 420 }
