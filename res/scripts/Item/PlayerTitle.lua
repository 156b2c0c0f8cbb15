-- The title page: the titles on the left, owned ones first; the chosen one's description on the right, with the
-- buttons that show it over the character or hide the shown one.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 16
local SHOWN = 8

local list = page:Group { "titleList" }
for number = 1, SHOWN do
    list:Button { "TitleBtn" .. number, image = Skin.ListButton, x = left, y = top + (number - 1) * 56, param = number }
end

local right = left + 240
page:Label { text = "Shown now", x = right, y = top, w = 160, color = Widgets.Color.muted }
page:Label { "CurTitleEdit", x = right + 160, y = top, w = 400 }
page:Frame { x = right, y = top + 52, w = 620, h = 260, skin = Skin.Card }
page:RichText { "CurTitleDescRE", x = right + 20, y = top + 68, w = 580, h = 228 }
page:Button { "ShowTitle", text = "Show", x = right, y = top + 330 }
page:Button { "HideTitle", text = "Hide", style = "secondary", x = right + 160, y = top + 330 }
