-- The hero's title page: the titles on a list, owned ones first; the chosen one's description beside it.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16

local list = GUI:ListBoxCreate(page.handle, "TitlesLB", 0, 0, 220, 440)
page:Adopt(list, { x = left, y = top }, 220, 440)

local right = left + 240
page:Label { text = "Shown now", x = right, y = top, w = 160, color = Widgets.Color.muted }
page:Label { "CurTitleEdit", x = right + 160, y = top, w = 400 }
page:Frame { x = right, y = top + 52, w = 620, h = 260, skin = Skin.Card }
page:RichText { "CurTitleDescRE", x = right + 20, y = top + 68, w = 580, h = 228 }
page:Button { "ShowTitle", text = "Show", x = right, y = top + 330 }
page:Button { "HideTitle", text = "Hide", style = "secondary", x = right + 160, y = top + 330 }
