-- The page of the player's other standing. Its captions come from the class as they stand; each line says in words
-- what it counts.

local page = Character.StandingPage(3)
local left, top = Character.Left + 16, Character.Top + 16
local MEANINGS = { "Intimacy with your partner", "Glory won in battle", "Player-kill points" }
for index, meaning in ipairs(MEANINGS) do
    page:Label { text = meaning, x = left + 400, y = top + (index - 1) * 60 + 4, w = 380, color = Widgets.Color.muted }
end
