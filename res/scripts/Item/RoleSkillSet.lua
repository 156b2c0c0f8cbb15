-- The skill bar page: the player's skills above, the thirty slots of the skill bar below. Tap a skill and then a slot
-- to put it there; tap a slot and then another to move its skill; the button under a slot empties it.

local page = Character.Page()
local left, top = Character.Left + 16, Character.Top + 8
local clip = page:Group { "RoleSkillSetClipWnd" }

page:Label { text = "Skills", x = left, y = top, w = 200, color = Widgets.Color.muted }
UI:Lua_GetPlayerSelfSkillList()
local skills = {}
for id in pairs(LuaRet or {}) do
    skills[#skills + 1] = id
end
table.sort(skills)
local number = 0
for _, id in ipairs(skills) do
    local skill = Items.Skill(id)
    if skill and skill.icon ~= 0 then
        number = number + 1
        local x = left + (number - 1) * 76
        clip:Image { image = Skin.Slot, x = x, y = top + 34, w = 64, h = 64 }
        local icon = clip:Image { "SkillItemImg" .. number, image = skill.icon, x = x + 4, y = top + 38, w = 56, h = 56, touch = true }
        GUI:WndSetParam(icon.handle, 2000000 + id)
    end
end

page:Label { text = "Skill bar", x = left, y = top + 116, w = 200, color = Widgets.Color.muted }
local COLUMNS, STEP_X, STEP_Y = 10, 88, 118
for slot = 0, 29 do
    local x = left + slot % COLUMNS * STEP_X
    local y = top + 150 + math.floor(slot / COLUMNS) * STEP_Y
    clip:Image { "SkillDestBtn" .. slot, image = Skin.Slot, x = x, y = y, w = 64, h = 64, touch = true }
    clip:Image { "SkillImg" .. slot, x = x + 8, y = y + 8, w = 48, h = 48, touch = true }
    clip:Button { "ClearBtn" .. slot, image = Skin.Minus, x = x + 10, y = y + 68 }
end
